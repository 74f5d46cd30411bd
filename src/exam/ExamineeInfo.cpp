/*
 * Shows the examinee card over the exam room, reusing one card for successive exams. The first
 * card constructed registers itself in s_instance; showOver() moves it under the room, fills in
 * the numbers and shows it, and release() hands it back to the parent it was made with. A room has
 * to release the card before its own children are destroyed, since Qt deletes a widget's children
 * with it.
 */
#include "exam/ExamineeInfo.h"

#include "exam/ExamLook.h"
#include "ui/Errors.h"
#include "ui/Pictures.h"

#include <QLabel>
#include <QPushButton>

namespace {
ExamineeInfo* s_instance = nullptr;
const QString kSeatCaption = QStringLiteral("座位号");
const QString kFileCaption = QStringLiteral("档案号");
const QString kIdentityCaption = QStringLiteral("身份证号");

QLabel* value(QWidget* parent, const char* name, const QString& caption, const QString& text, const QPoint& at)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    ExamLook::showValue(l, caption, text);
    // In the face of the values the card's picture carries (考生甲, 01).
    l->setFont(ExamLook::sans(13, true));
    l->setStyleSheet(QStringLiteral("background:transparent;color:#1e2c42;"));
    l->move(at);
    // The label runs from its left edge to 2 pixels short of the card's right edge, whatever its
    // starting point.
    l->resize(ExamineeInfo::kClientSize.width() - at.x() - 2, 17);
    return l;
}
}  // namespace

ExamineeInfo::ExamineeInfo(QWidget* parent)
    : LazyDialog(parent, Qt::Window | Qt::FramelessWindowHint), m_home(parent)
{
    setObjectName(QStringLiteral("Tmnksksxx"));
    setWindowTitle(QStringLiteral("考生信息"));
    setFixedSize(kClientSize);
    // A further card leaves the registered one in place; the destructor likewise clears the
    // pointer only for the card that holds it.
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
    // The lines of the card that the picture itself carries.
    Image1->setAccessibleName(QStringLiteral("考生信息"));
    Image1->setAccessibleDescription(QStringLiteral("姓名：考生甲，场次：01。请核对以上信息，确认无误后返回继续答题。"));
    // The seat and identity numbers are this exam's (showExaminee); the file number is the card's own.
    seatLabel = value(this, "seatLabel", kSeatCaption, QString(), QPoint(165, 68));
    Label1 = value(this, "Label1", kFileCaption, QStringLiteral("1234567892098765432"), QPoint(165, 108));
    Label2 = value(this, "Label2", kIdentityCaption, QString(), QPoint(167, 128));
    BitBtn1 = new QPushButton(QStringLiteral("返回"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setAccessibleName(QStringLiteral("返回"));
    BitBtn1->setGeometry(118, 201, 75, 25);
    BitBtn1->setFont(ExamLook::sans(12));
    // Only hides the card, so the next showOver() finds it built.
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::hide);
    Errors::reported([this] { Pictures::show(Image1, QStringLiteral("mnksksxx.jpg")); });
}

void ExamineeInfo::showExaminee(const QString& seat, const QString& identity)
{
    // The labels are null until build() has run, and this may be the first use of the card.
    ensureBuilt();
    ExamLook::showValue(seatLabel, kSeatCaption, seat);
    ExamLook::showValue(Label2, kIdentityCaption, identity);
}

void ExamineeInfo::showOver(QWidget* room, const QPoint& at, const QString& seat, const QString& identity)
{
    ExamineeInfo* card = s_instance;
    if (!card)
        card = new ExamineeInfo(room);   // a room without the program's forms (tools)
    if (card->parentWidget() != room) {
        card->hide();
        // The flags are passed on because setParent() without them would turn the card into an
        // embedded child of the room. Changing the parent also hides a widget, hence the show()
        // below.
        card->setParent(room, card->windowFlags());
    }
    card->showExaminee(seat, identity);
    card->move(at);
    card->show();
    card->raise();
    card->activateWindow();
}

void ExamineeInfo::release(QWidget* room)
{
    ExamineeInfo* card = s_instance;
    // Makes a repeated call harmless: once the card is back home its parent is no longer this
    // room. A card borrowed by another room is left alone too.
    if (!card || card->parentWidget() != room)
        return;
    card->hide();
    // For a card that showOver() made itself, the home is the room: it stays there, is deleted
    // with it, and the destructor empties s_instance so that a later room makes a new one.
    card->setParent(card->m_home, card->windowFlags());
}
