#pragma once
#include "app/PendingModule.h"

// The study plan module.
class Txxjh : public PendingModule {
    Q_OBJECT
public:
    explicit Txxjh(QWidget* parent = nullptr)
        : PendingModule(QStringLiteral("学习计划"), QStringLiteral("学习计划正在准备中。"), parent)
    {
        setObjectName(QStringLiteral("xxjh"));
    }
};
