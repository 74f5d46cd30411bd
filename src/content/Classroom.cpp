/*
 * Shows the classroom topics in a left column, the chosen topic's page beside it and a button that
 * opens the lesson player. Showing the form fills the list from the bank, and the selection then
 * drives the rest: it sets the button, the remembered topic and the page. The player is made from
 * that remembered topic, so the selection must be handled before the button can be used. One query
 * serves both the list and the page lookup, and is deactivated after each lookup.
 */
#include "content/Classroom.h"

#include "content/ContentLook.h"
#include "content/FlashPrompt.h"
#include "content/TitleRows.h"
#include "content/LessonPlayer.h"
#include "ui/ContentPage.h"
#include "ui/Errors.h"
#include "ui/HtmlView.h"
#include "ui/MessageBox.h"
#include "ui/ModuleHost.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>

Classroom::Classroom(QWidget* parent) : ModuleForm(parent)
{
    setObjectName(QStringLiteral("Twlkt"));
    setWindowTitle(QStringLiteral("网络课堂"));
    setFixedSize(1000, 645);

    m_connection.useBank();
    Errors::reported([this] { m_connection.open(); });
}

Classroom::~Classroom() = default;

void Classroom::build()
{
    headPicture = new QLabel(this);
    headPicture->setObjectName(QStringLiteral("Image1"));
    headPicture->setGeometry(0, 0, 201, 60);
    headPicture->setAccessibleName(QStringLiteral("网络课堂"));

    topicList = new QListWidget(this);
    topicList->setObjectName(QStringLiteral("ListBox1"));
    // The parts fill the 1000 x 645 form exactly: 60 + 585 = 645 down the left column, and 597 of
    // page plus 48 of bar = 645 on the right.
    topicList->setGeometry(0, 60, 201, 585);
    ContentLook::styleList(topicList);
    topicList->setAccessibleName(QStringLiteral("课堂"));
    connect(topicList, &QListWidget::currentRowChanged, this, [this] { selectTopic(); });

    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("Panel2"));
    bottom->setGeometry(201, 597, 799, 48);
    ContentLook::styleBar(bottom);
    auto* bottomRow = new QHBoxLayout(bottom);
    bottomRow->setContentsMargins(14, 0, 14, 0);
    enterButton = new QPushButton(QStringLiteral("进入课堂"), bottom);
    enterButton->setObjectName(QStringLiteral("Button4"));
    enterButton->setToolTip(QStringLiteral("观看本课堂的视频课程"));
    ContentLook::styleButton(enterButton);
    bottomRow->addStretch(1);
    bottomRow->addWidget(enterButton);
    connect(enterButton, &QPushButton::clicked, this, &Classroom::enterClassroom);
    // Stays off until selectTopic finds a current item, so the player is not opened with an empty
    // topic.
    enterButton->setEnabled(false);
}

void Classroom::formShow()
{
    // The pictures and the view are set up once. If the view could not be made, pageView stays
    // null and the next call tries again; the topics are reloaded either way.
    if (!pageView) {
        ContentLook::showColumnPicture(headPicture, QStringLiteral("wlkt_head.jpg"), QStringLiteral("网络课堂"));
        // Without the browser engine the topics and lessons still work; the pages stay away.
        pageView = ContentPage::createViewOrReport(this, QStringLiteral("WebBrowser1"));
        if (pageView) {
            pageView->setGeometry(201, 0, 799, 597);
            pageView->show();
        }
    }
    loadTopics();
}

void Classroom::loadTopics()
{
    TitleRows::fill(topicList, m_query, QStringLiteral("select * from wlkt order by id"));
    // Called directly as well as through the list's signal, so button, topic and page are also
    // right when the list is empty or its current row did not change.
    selectTopic();
}

void Classroom::selectTopic()
{
    QListWidgetItem* item = topicList->currentItem();
    // No topics: nothing to enter, the bare page.
    enterButton->setEnabled(item != nullptr);
    // Set before the check for a page view, because the button needs the topic even when no page
    // can be shown.
    selectedTopic = item ? item->text() : QString();
    if (!pageView)
        return;
    if (!item) {
        ContentPage::show(pageView, QString());
        return;
    }
    TitleRows::find(m_query, QStringLiteral("select * from wlkt where list=?"), selectedTopic);
    // The text is taken out while the query still stands on the topic's row; it has to come before
    // deactivate.
    const QString wy = m_query.fieldText(QStringLiteral("wy"));
    ContentPage::show(pageView, wy);
    m_query.deactivate();
}

void Classroom::enterClassroom()
{
    // Making and showing the player is the one guarded step: whatever goes
    // wrong there (the player module missing, the bank failing while the
    // lessons load), the learner is offered the player's installer instead.
    QPointer<LessonPlayer> player;
    try {
        // Made without a parent: until it has been handed on, the catch block below is what frees
        // it.
        player = new LessonPlayer(selectedTopic);
        ModuleHost* host = ModuleHost::instance();
        if (host && host->modulePanel())
            host->showModule(player);
        else
            player->showInPanel(parentWidget());
    } catch (...) {
        // The guarded pointer is null if the constructor threw or the player has already been
        // destroyed, and deleting null does nothing. Otherwise the half-shown player goes before
        // the prompt appears.
        delete player.data();
        FlashPrompt prompt(window());
        MessageBox::exec(&prompt);
    }
}
