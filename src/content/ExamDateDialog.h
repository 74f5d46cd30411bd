#pragma once
#include <QDialog>

// The exam date dialog.
class Tszsj : public QDialog {
    Q_OBJECT
public:
    explicit Tszsj(QWidget* parent = nullptr) : QDialog(parent) { setObjectName(QStringLiteral("Tszsj")); }
};
