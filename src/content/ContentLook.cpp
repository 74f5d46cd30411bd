/*
 * Gives lists, bars, buttons and labels their shared colours and fonts, and puts a picture or a
 * drawn substitute into a label. The functions keep no state and work directly on the widget
 * passed in, which must not be null.
 */
#include "content/ContentLook.h"

#include "ui/Pictures.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

void ContentLook::styleList(QListWidget* list)
{
    list->setFrameShape(QFrame::NoFrame);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setTextElideMode(Qt::ElideRight);
    list->setWordWrap(true);
    // A selected row under the mouse matches both the hover and the selected rule; the later one
    // wins, so the order keeps it dark blue with white text.
    list->setStyleSheet(QStringLiteral(
        "QListWidget{background:#f3f7fc;border:none;border-right:1px solid #c9d9ec;"
        " font-family:'Noto Sans CJK SC'; font-size:14px; color:#22364f; outline:0;}"
        "QListWidget::item{padding:9px 10px; border-bottom:1px solid #e1eaf5;}"
        "QListWidget::item:hover{background:#e2edf9;}"
        "QListWidget::item:selected{background:#1d4e89; color:white;}"));
}

void ContentLook::styleBar(QWidget* bar)
{
    // A plain child widget does not paint its own background without this, and the palette colour
    // would not show.
    bar->setAutoFillBackground(true);
    QPalette pal = bar->palette();
    pal.setColor(QPalette::Window, QColor(166, 202, 240));
    bar->setPalette(pal);
}

void ContentLook::styleButton(QPushButton* button)
{
    button->setCursor(Qt::PointingHandCursor);
    button->setMinimumSize(96, 30);
    // Pressed must follow hover: a button held down under the mouse matches both, and the later
    // rule decides.
    button->setStyleSheet(QStringLiteral(
        "QPushButton{font-family:'Noto Sans CJK SC'; font-size:14px; color:white; background:#2a68b1;"
        " border:1px solid #1d4e89; border-radius:5px; padding:3px 14px;}"
        "QPushButton:hover{background:#3479c9;}"
        "QPushButton:pressed{background:#1d4e89;}"
        "QPushButton:disabled{background:#b9c8da; color:#eef3f9; border-color:#a7b8cc;}"));
}

void ContentLook::styleBarLabel(QLabel* label)
{
    label->setStyleSheet(QStringLiteral(
        "font-family:'Noto Sans CJK SC'; font-size:16px; font-weight:bold; color:#0b3f8c; background:transparent;"));
}

void ContentLook::showColumnPicture(QLabel* label, const QString& fileName, const QString& title)
{
    label->setScaledContents(true);
    try {
        Pictures::show(label, fileName);
        // Removes the gradient that an earlier call without a picture may have left on the label.
        label->setStyleSheet(QString());
    } catch (const std::exception&) {
        // With an empty title just the gradient remains. Exceptions not derived from
        // std::exception pass on to the caller.
        label->setText(title);
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(QStringLiteral(
            "background:qlineargradient(x1:0,y1:0,x2:1,y2:1,stop:0 #1d4e89,stop:1 #3f86d1);"
            " color:white; font-family:'Noto Sans CJK SC'; font-size:20px; font-weight:bold;"));
    }
}
