#pragma once
#include "app/PendingModule.h"

// The exam guide module.
class Tkszn : public PendingModule {
    Q_OBJECT
public:
    explicit Tkszn(QWidget* parent = nullptr)
        : PendingModule(QStringLiteral("考试指南"), QStringLiteral("考试指南正在准备中。"), parent)
    {
        setObjectName(QStringLiteral("kszn"));
    }
};
