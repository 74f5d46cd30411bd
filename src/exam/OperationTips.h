#pragma once
#include <QDialog>

// The operation tips form of the exam room.
class OperationTips : public QDialog {
    Q_OBJECT
public:
    explicit OperationTips(QWidget* parent = nullptr) : QDialog(parent) { setObjectName(QStringLiteral("OperationTips")); }
};
