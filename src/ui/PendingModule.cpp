/*
 * Fills the module panel with a plain page: a title bar on top and a card below that repeats the
 * title over a message. The constructor only stores the two texts and sets size and background;
 * build() makes the labels from them. event() fits the page to its parent whenever it gets a new
 * one or is shown.
 */
#include "ui/PendingModule.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace {
const QColor kPage(0xee, 0xf4, 0xfb);
const QColor kSkyBlue(166, 202, 240);
}

PendingModule::PendingModule(const QString& title, const QString& text, QWidget* parent)
    : ModuleForm(parent), m_title(title), m_text(text)
{
    resize(1016, 639);   // the module panel; follows the panel it is placed in
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kPage);
    setPalette(pal);
    // A child widget does not paint its palette's Window colour by itself; without this the parent
    // would show through.
    setAutoFillBackground(true);
}

bool PendingModule::event(QEvent* event)
{
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::Show)
        fillParent();
    return ModuleForm::event(event);
}

void PendingModule::fillParent()
{
    // Without a parent the size from the constructor stays.
    if (QWidget* panel = parentWidget())
        setGeometry(panel->rect());
}

void PendingModule::build()
{
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);

    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("Panel1"));
    bar->setFixedHeight(48);
    bar->setAutoFillBackground(true);
    QPalette barPalette = bar->palette();
    barPalette.setColor(QPalette::Window, kSkyBlue);
    bar->setPalette(barPalette);
    auto* barRow = new QVBoxLayout(bar);
    barRow->setContentsMargins(18, 0, 18, 0);
    titleLabel = new QLabel(m_title, bar);
    titleLabel->setObjectName(QStringLiteral("Label1"));
    titleLabel->setStyleSheet(QStringLiteral(
        "font-family:'Noto Sans CJK SC'; font-size:16px; font-weight:bold; color:#0b3f8c; background:transparent;"));
    barRow->addWidget(titleLabel, 0, Qt::AlignVCenter | Qt::AlignLeft);
    page->addWidget(bar);

    auto* card = new QFrame(this);
    card->setObjectName(QStringLiteral("Panel2"));
    card->setFixedSize(520, 200);
    // Bound to the object name because QLabel is a QFrame too: a bare QFrame rule would draw the
    // border around both labels in the card.
    card->setStyleSheet(QStringLiteral(
        "QFrame#Panel2{background:#ffffff; border:1px solid #c9d9ec; border-radius:8px;}"));
    auto* cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(32, 28, 32, 28);
    cardColumn->setSpacing(14);
    auto* heading = new QLabel(m_title, card);
    heading->setObjectName(QStringLiteral("Label2"));
    heading->setAlignment(Qt::AlignCenter);
    heading->setStyleSheet(QStringLiteral("font: bold 26px 'Noto Sans CJK SC'; color:#1d4e89; background:transparent;"));
    textLabel = new QLabel(m_text, card);
    textLabel->setObjectName(QStringLiteral("Label3"));
    textLabel->setAlignment(Qt::AlignCenter);
    textLabel->setWordWrap(true);
    textLabel->setStyleSheet(QStringLiteral("font: 16px 'Noto Sans CJK SC'; color:#40536b; background:transparent;"));
    cardColumn->addStretch(1);
    cardColumn->addWidget(heading);
    cardColumn->addWidget(textLabel);
    cardColumn->addStretch(1);

    // The height left over is split 2 to 3, which puts the card a little above the middle: at 639
    // pixels, 391 remain beside bar and card, about 156 above and 235 below.
    page->addStretch(2);
    page->addWidget(card, 0, Qt::AlignHCenter);
    page->addStretch(3);
}
