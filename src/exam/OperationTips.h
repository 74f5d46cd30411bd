#pragma once
#include <QDialog>

// The operation tips form of the exam room.
class Tmnksczts : public QDialog {
    Q_OBJECT
public:
    explicit Tmnksczts(QWidget* parent = nullptr) : QDialog(parent) { setObjectName(QStringLiteral("Tmnksczts")); }
};
