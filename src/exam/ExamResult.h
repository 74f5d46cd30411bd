#pragma once
#include <QDialog>

// The exam result form, with the offer of wrong-question practice.
class Tmnksts4 : public QDialog {
    Q_OBJECT
public:
    explicit Tmnksts4(QWidget* parent = nullptr) : QDialog(parent) { setObjectName(QStringLiteral("Tmnksts4")); }
};
