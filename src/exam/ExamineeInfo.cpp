#include "exam/ExamineeInfo.h"

#include "exam/ExamLook.h"
#include "ui/Errors.h"
#include "ui/Pictures.h"

#include <QLabel>
#include <QPushButton>

namespace {
ExamineeInfo* s_instance = nullptr;

QLabel* value(QWidget* parent, const char* name, const QString& text, const QPoint& at)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(ExamLook::sans(11));
    l->setStyleSheet(QStringLiteral("background:transparent;color:#1e2c42;"));
    l->move(at);
    l->resize(ExamineeInfo::kClientSize.width() - at.x() - 2, 16);
    return l;
}
}  // namespace

ExamineeInfo::ExamineeInfo(QWidget* parent)
    : LazyDialog(parent, Qt::Window | Qt::FramelessWindowHint), m_home(parent)
{
    setObjectName(QStringLiteral("Tmnksksxx"));
    setWindowTitle(QStringLiteral("考生信息"));
    setFixedSize(kClientSize);
    if (!s_instance)
        s_instance = this;
}

ExamineeInfo::~ExamineeInfo()
{
    if (s_instance == this)
        s_instance = nullptr;
}

ExamineeInfo* ExamineeInfo::instance() { return s_instance; }

void ExamineeInfo::build()
{
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, kClientSize.width(), kClientSize.height());
    Image1->setScaledContents(true);
    // Fixed values: the numbers entered at admission are not shown here.
    Label1 = value(this, "Label1", QStringLiteral("1234567892098765432"), QPoint(165, 108));
    Label2 = value(this, "Label2", QStringLiteral("2222222222222222222222"), QPoint(167, 128));
    BitBtn1 = new QPushButton(QStringLiteral("返回"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setAccessibleName(QStringLiteral("返回"));
    BitBtn1->setGeometry(118, 201, 75, 25);
    BitBtn1->setFont(ExamLook::sans(12));
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::hide);
    Errors::reported([this] { Pictures::show(Image1, QStringLiteral("mnksksxx.jpg")); });
}

void ExamineeInfo::showOver(QWidget* room, const QPoint& at)
{
    ExamineeInfo* card = s_instance;
    if (!card)
        card = new ExamineeInfo(room);   // a room without the program's forms (tools)
    if (card->parentWidget() != room) {
        card->hide();
        card->setParent(room, card->windowFlags());
    }
    card->move(at);
    card->show();
    card->raise();
    card->activateWindow();
}

void ExamineeInfo::release(QWidget* room)
{
    ExamineeInfo* card = s_instance;
    if (!card || card->parentWidget() != room)
        return;
    card->hide();
    card->setParent(card->m_home, card->windowFlags());
}
