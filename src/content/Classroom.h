#pragma once
#include "app/PendingModule.h"

// The online classroom module.
class Twlkt : public PendingModule {
    Q_OBJECT
public:
    explicit Twlkt(QWidget* parent = nullptr)
        : PendingModule(QStringLiteral("网络课堂"), QStringLiteral("课堂讲解与视频课程正在制作中，敬请期待。"), parent)
    {
        setObjectName(QStringLiteral("wlkt"));
    }
};
