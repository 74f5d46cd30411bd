#pragma once
#include "ui/PendingModule.h"

// The online classroom "网络课堂" (form Twlkt); its lessons are still being made.
class Classroom : public PendingModule {
    Q_OBJECT
public:
    explicit Classroom(QWidget* parent = nullptr)
        : PendingModule(QStringLiteral("网络课堂"), QStringLiteral("课堂讲解与视频课程正在制作中，敬请期待。"), parent)
    {
        setObjectName(QStringLiteral("wlkt"));
    }
};
