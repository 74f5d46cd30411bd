#pragma once
#include <QDialog>

// The question chooser of guided practice.
class Txzlxt : public QDialog {
    Q_OBJECT
public:
    explicit Txzlxt(QWidget* parent = nullptr) : QDialog(parent) { setObjectName(QStringLiteral("Txzlxt")); }
};
