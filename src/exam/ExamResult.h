#pragma once
#include <QDialog>

// The exam result form, with the offer of wrong-question practice.
class ExamResult : public QDialog {
    Q_OBJECT
public:
    explicit ExamResult(QWidget* parent = nullptr) : QDialog(parent) { setObjectName(QStringLiteral("ExamResult")); }
};
