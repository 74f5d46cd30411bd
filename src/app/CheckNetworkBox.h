#pragma once
#include <QDialog>

// The box asking the learner to check the network.
class CheckNetworkBox : public QDialog {
    Q_OBJECT
public:
    explicit CheckNetworkBox(QWidget* parent = nullptr) : QDialog(parent) { setObjectName(QStringLiteral("CheckNetworkBox")); }
};
