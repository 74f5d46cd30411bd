#include "practice/ChapterBrowser.h"

#include <QLabel>

Tsbsjx::Tsbsjx(QWidget* parent)
    : PendingModule(QStringLiteral("手把手教学"), QStringLiteral("章节练习正在准备中。"), parent)
{
    setObjectName(QStringLiteral("sbsjx"));
    setAttribute(Qt::WA_DeleteOnClose);
    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(1, 0, 194, 31);
}
