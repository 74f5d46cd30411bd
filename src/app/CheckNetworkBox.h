#pragma once
#include <QDialog>

// The box asking the learner to check the network.
class Tjcwl : public QDialog {
    Q_OBJECT
public:
    explicit Tjcwl(QWidget* parent = nullptr) : QDialog(parent) { setObjectName(QStringLiteral("Tjcwl")); }
};
