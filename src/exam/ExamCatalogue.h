#pragma once
#include "ui/PendingModule.h"

// The mock exam catalogue module.
class ExamCatalogue : public PendingModule {
    Q_OBJECT
public:
    explicit ExamCatalogue(QWidget* parent = nullptr)
        : PendingModule(QStringLiteral("模拟考场"), QStringLiteral("模拟考试即将开放，请先在“手把手教学”中练习。"), parent)
    {
        setObjectName(QStringLiteral("mnks"));
    }
};
