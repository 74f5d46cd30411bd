#pragma once
#include <QDialog>

// The box saying that the installed version is the latest.
class Tbbts : public QDialog {
    Q_OBJECT
public:
    explicit Tbbts(QWidget* parent = nullptr) : QDialog(parent) { setObjectName(QStringLiteral("Tbbts")); }
};
