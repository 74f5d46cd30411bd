/*
 * Shows a short message in a fixed 270 × 142 box and lets the user confirm it. The constructor
 * only sizes and places the window; the picture, drag strip, label and button are made in build().
 * Each notice goes through showNotice(), which gets the widgets built, fits the type to the text
 * and then runs the box modally.
 */
#include "ui/NoticeBox.h"

#include "ui/Errors.h"
#include "ui/ImageArea.h"
#include "ui/MessageBox.h"
#include "ui/Pictures.h"
#include "ui/WindowDrag.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

NoticeBox::NoticeBox(QWidget* parent) : LazyDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("tits"));
    setWindowTitle(QStringLiteral("Orvanta"));
    setFixedSize(270, 142);

    // On a 1920 × 1080 screen this gives (800, 398), so the lower edge lies on the screen's middle
    // line.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    move(screen.width() / 2 - 160, screen.height() / 2 - 142);
}

void NoticeBox::build()
{
    auto* background = new QLabel(this);
    background->setObjectName(QStringLiteral("Image1"));
    background->setGeometry(0, 0, 270, 142);
    background->setScaledContents(true);
    background->setAccessibleName(QStringLiteral("Orvanta 提示"));   // the title drawn on the picture
    Errors::reported([background] { Pictures::show(background, QStringLiteral("tits.png")); });

    // Created after the background, so it lies above the picture and gets the presses there.
    auto* strip = new ImageArea(this);
    strip->setObjectName(QStringLiteral("Image2"));
    strip->setGeometry(0, 0, 270, 32);
    strip->setAccessibleName(QStringLiteral("Orvanta 提示"));   // the title strip, dragged by it
    new WindowDrag(this, strip);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(48, 64, 214, 33);
    QFont font(QStringLiteral("AR PL UKai CN"));
    font.setFamilies({QStringLiteral("AR PL UKai CN"), QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC")});
    font.setPixelSize(19);
    Label1->setFont(font);
    Label1->setAttribute(Qt::WA_TranslucentBackground);

    Button1 = new QPushButton(QStringLiteral("确定"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(90, 99, 75, 25);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}

void NoticeBox::fitText(const QString& text)
{
    // One line in the box's 19 pixels where it fits (the short notices);
    // a longer text is wrapped onto two lines in the room above "确定",
    // in the largest size at which the whole of it shows.
    static const QRect oneLine(48, 64, 214, 33);
    static const QRect twoLines(48, 52, 214, 46);
    QFont font = Label1->font();
    // Starts from 19 each time, so a long notice shown before leaves no smaller type behind.
    font.setPixelSize(19);
    if (QFontMetrics(font).horizontalAdvance(text) <= oneLine.width()) {
        Label1->setWordWrap(false);
        Label1->setGeometry(oneLine);
    } else {
        // boundingRect() answers in the coordinates of the rectangle it is given, so the room
        // starts at 0, 0 and not at the label's place. The size drops a pixel at a time, 19, 18,
        // 17, and goes no lower than 12.
        const QRect room(0, 0, twoLines.width(), twoLines.height());
        while (font.pixelSize() > 12
               && !room.contains(QFontMetrics(font).boundingRect(room, Qt::TextWordWrap, text)))
            font.setPixelSize(font.pixelSize() - 1);
        Label1->setWordWrap(true);
        Label1->setGeometry(twoLines);
    }
    Label1->setFont(font);
    Label1->setText(text);
}

void NoticeBox::showNotice(const QString& text)
{
    // Label1 is null until the box is built, and fitText() uses it at once.
    ensureBuilt();
    fitText(text);
    setProperty("modalText", text);
    MessageBox::exec(this);
}

void NoticeBox::showNoticeAt(const QString& text, const QPoint& topLeft)
{
    move(topLeft);
    showNotice(text);
}
