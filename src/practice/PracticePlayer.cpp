#include "practice/PracticePlayer.h"

Tsbs::Tsbs(QWidget* parent) : ModuleForm(parent)
{
    setObjectName(QStringLiteral("sbs"));
    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(199, -1, 800, 600);
}
