/*
 * Shows the exam guide as a list of topics with the selected topic's page beside it. Showing the
 * form creates the page view if there is none, then reloads the list from the bank. A change of
 * row looks the topic up by its title and passes its text to the page; list and lookup share one
 * query.
 */
#include "content/ExamGuide.h"

#include "ui/Errors.h"
#include "content/ContentLook.h"
#include "content/TitleRows.h"
#include "ui/ContentPage.h"
#include "ui/HtmlView.h"

#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>

ExamGuide::ExamGuide(QWidget* parent) : ModuleForm(parent)
{
    setObjectName(QStringLiteral("kszn"));
    setWindowTitle(QStringLiteral("考试指南"));
    setFixedSize(1000, 645);

    m_connection.useBank();
    Errors::reported([this] { m_connection.open(); });
}

ExamGuide::~ExamGuide() = default;

void ExamGuide::build()
{
    headPicture = new QLabel(this);
    headPicture->setObjectName(QStringLiteral("Image1"));
    headPicture->setGeometry(0, 0, 201, 60);
    headPicture->setAccessibleName(QStringLiteral("考试指南"));

    topicList = new QListWidget(this);
    topicList->setObjectName(QStringLiteral("ListBox1"));
    topicList->setGeometry(0, 60, 201, 385);
    ContentLook::styleList(topicList);
    topicList->setAccessibleName(QStringLiteral("指南目录"));
    connect(topicList, &QListWidget::currentRowChanged, this, [this] { selectTopic(); });

    sidePicture = new QLabel(this);
    sidePicture->setObjectName(QStringLiteral("Image2"));
    // Continues where the list ends: 60 + 385 = 445, and 445 + 200 = 645, the height of the form.
    sidePicture->setGeometry(0, 445, 201, 200);
    sidePicture->setAccessibleName(QStringLiteral("细心审题 · 从容作答"));
}

void ExamGuide::formShow()
{
    if (!pageView) {
        ContentLook::showColumnPicture(headPicture, QStringLiteral("kszn_head.jpg"), QStringLiteral("考试指南"));
        // The empty title means that a missing picture leaves a plain coloured area without text.
        ContentLook::showColumnPicture(sidePicture, QStringLiteral("kszn_side.jpg"), QString());
        // Without the browser engine the list still works; the pages stay away.
        pageView = ContentPage::createViewOrReport(this, QStringLiteral("WebBrowser1"));
        if (pageView) {
            pageView->setGeometry(201, 0, 799, 645);
            pageView->show();
        }
    }
    loadGuide();
}

void ExamGuide::loadGuide()
{
    TitleRows::fill(topicList, m_query, QStringLiteral("select * from kszn order by id"));
    // Needed besides the list's signal: with no topics there may be no change of row, and an old
    // page would stay on view.
    selectTopic();
}

void ExamGuide::selectTopic()
{
    // Without a view the selection has no other effect here, so the bank is not asked.
    if (!pageView)
        return;
    QListWidgetItem* item = topicList->currentItem();
    if (!item) {
        ContentPage::show(pageView, QString());  // no topics: the bare page
        return;
    }
    const QString entry = item->text();
    TitleRows::find(m_query, QStringLiteral("select * from kszn where list=?"), entry);
    const QString wy = m_query.fieldText(QStringLiteral("wy"));
    ContentPage::show(pageView, wy);
    // Frees the shared query for the next fill or lookup; the page text was copied to wy before.
    m_query.deactivate();
}
