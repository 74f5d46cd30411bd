#pragma once
#include <QDialog>

// The examinee information form of the exam room.
class ExamineeInfo : public QDialog {
    Q_OBJECT
public:
    explicit ExamineeInfo(QWidget* parent = nullptr) : QDialog(parent) { setObjectName(QStringLiteral("ExamineeInfo")); }
};
