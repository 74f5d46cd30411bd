/*
 * Sets up a frameless exit question whose text is part of a background picture. The constructor
 * fixes the name, size and place, while build() creates the controls later, so Button1 and Button2
 * are null until it has run. The answer is the dialog result: accepted to exit, rejected to stay.
 */
#include "app/ExitBox.h"

#include "ui/Errors.h"
#include "ui/ImageArea.h"
#include "ui/Pictures.h"
#include "ui/WindowDrag.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

ExitBox::ExitBox(QWidget* parent) : LazyDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("tcrj"));
    setWindowTitle(QStringLiteral("Orvanta"));
    setProperty("modalText", QStringLiteral("您确定要退出系统吗？"));
    setFixedSize(270, 140);

    // Centred, then raised by 60 pixels: on a 1024 by 768 screen the box goes to (377, 254).
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    move((screen.width() - width()) / 2, (screen.height() - height()) / 2 - 60);
}

void ExitBox::build()
{
    // Created first so that the strip and the buttons lie above it.
    auto* background = new QLabel(this);
    background->setObjectName(QStringLiteral("Image1"));
    background->setGeometry(0, 0, 270, 140);
    background->setScaledContents(true);
    background->setAccessibleName(QStringLiteral("您确定要退出系统吗？"));   // the question drawn on the picture
    Errors::reported([background] { Pictures::show(background, QStringLiteral("tcrj.png")); });

    auto* strip = new ImageArea(this);
    strip->setObjectName(QStringLiteral("Image2"));
    strip->setGeometry(0, 0, 271, 33);
    strip->setAccessibleName(QStringLiteral("Orvanta"));   // the title strip, dragged by it
    new WindowDrag(this, strip);

    Button1 = new QPushButton(QStringLiteral("确定"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(46, 96, 75, 25);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    Button2 = new QPushButton(QStringLiteral("取消"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(152, 96, 75, 25);
    // Enter therefore cancels unless the other button has the focus.
    Button2->setDefault(true);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}
