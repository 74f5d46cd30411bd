#pragma once
#include <QDialog>

// The version dialog of the online update check.
class Tbanben : public QDialog {
    Q_OBJECT
public:
    explicit Tbanben(QWidget* parent = nullptr) : QDialog(parent) { setObjectName(QStringLiteral("Tbanben")); }
};
