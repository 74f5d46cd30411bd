#pragma once
#include <QDialog>

// The examinee information form of the exam room.
class Tmnksksxx : public QDialog {
    Q_OBJECT
public:
    explicit Tmnksksxx(QWidget* parent = nullptr) : QDialog(parent) { setObjectName(QStringLiteral("Tmnksksxx")); }
};
