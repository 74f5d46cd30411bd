/*
 * Gives the practice forms their common look: fonts, filled panels, the question list, link areas
 * and bar buttons. The functions keep no state; they set up a widget that is passed in or return a
 * new one owned by the given parent. Settings made afterwards by the caller win, which
 * ChapterBrowser uses to narrow the first column.
 */
#include "practice/PracticeLook.h"

#include "ui/Fonts.h"

#include "ui/ImageArea.h"
#include "bank/Settings.h"
#include "ui/WebAddress.h"

#include <QHeaderView>
#include <QPushButton>
#include <QPalette>
#include <QTreeWidget>
#include <QWidget>

QFont PracticeLook::tahoma(int pixelSize, bool bold)
{
    QFont f = Fonts::sans(pixelSize, bold);
    // Bold is drawn from the regular face (emboldened): the face's bold cut is
    // a second 20 MB file to prepare for three button labels.
    f.setStyleName(QStringLiteral("Regular"));
    return f;
}

QFont PracticeLook::song(int pixelSize, bool bold)
{
    return Fonts::serif(pixelSize, bold);
}

void PracticeLook::fill(QWidget* widget, const QColor& colour)
{
    // A plain child widget does not paint its palette's background unless this is on, and the
    // colour would not show.
    widget->setAutoFillBackground(true);
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, colour);
    widget->setPalette(pal);
}

void PracticeLook::styleQuestionList(QTreeWidget* list, int requirementWidth, int statusWidth)
{
    list->setFont(tahoma(13));
    list->setColumnCount(3);
    list->setHeaderLabels({QStringLiteral("题号"), QStringLiteral("要求"), QStringLiteral("状态")});
    // The header measures its labels in bold; with the face given here that is
    // the emboldened regular face too.
    for (int column = 0; column < 3; ++column)
        list->headerItem()->setFont(column, tahoma(13));
    list->headerItem()->setTextAlignment(2, Qt::AlignCenter);
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    // The view measures one row and takes that height for all; with word wrap off below, each text
    // keeps to its line.
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setAllColumnsShowFocus(true);
    list->setWordWrap(false);
    list->setTextElideMode(Qt::ElideRight);
    list->header()->setSectionsClickable(false);
    list->header()->setSectionsMovable(false);
    // A tree's last column stretches by default, which would override a given statusWidth. For a
    // width of 0 the stretching is asked for explicitly below.
    list->header()->setStretchLastSection(false);
    list->setColumnWidth(0, kNumberWidth);
    list->setColumnWidth(1, requirementWidth);
    if (statusWidth > 0)
        list->setColumnWidth(2, statusWidth);
    else
        list->header()->setSectionResizeMode(2, QHeaderView::Stretch);   // the rest, however narrow
    // Grid lines between the cells, as the report view draws them.
    list->setStyleSheet(QStringLiteral(
        "QTreeView{background:#ffffff;alternate-background-color:#f4f8fd;}"
        "QTreeView::item{border-right:1px solid #d4dbe4;border-bottom:1px solid #d4dbe4;padding:2px 3px;}"
        "QTreeView::item:selected{background:#3d7cc9;color:#ffffff;}"));
}

ImageArea* PracticeLook::vendorLink(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* link = new ImageArea(parent);
    link->setObjectName(name);
    link->setGeometry(geometry);
    link->setCursor(Qt::PointingHandCursor);
    link->setToolTip(Settings::vendorSiteAddress());
    // The address is read again at each click, while the tool tip keeps the one from creation.
    QObject::connect(link, &ImageArea::clicked, link,
                     [link] { WebAddress::open(Settings::vendorSiteAddress(), link->window()); });
    return link;
}

QPushButton* PracticeLook::barButton(QWidget* bar, const char* name, const QString& text, const QRect& geometry)
{
    auto* b = new QPushButton(text, bar);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(geometry);
    // Asks for bold, which tahoma draws by emboldening the regular face.
    b->setFont(tahoma(13, true));
    b->setCursor(Qt::PointingHandCursor);
    return b;
}
