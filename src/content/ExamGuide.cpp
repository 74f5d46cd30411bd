#include "content/ExamGuide.h"

#include "ui/Errors.h"
#include "content/ContentLook.h"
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
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 201, 60);
    Image1->setAccessibleName(QStringLiteral("考试指南"));

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(0, 60, 201, 385);
    ContentLook::styleList(ListBox1);
    ListBox1->setAccessibleName(QStringLiteral("指南目录"));
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this] { selectTopic(); });

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(0, 445, 201, 200);
    Image2->setAccessibleName(QStringLiteral("细心审题 · 从容作答"));
}

void ExamGuide::formShow()
{
    if (!WebBrowser1) {
        ContentLook::showColumnPicture(Image1, QStringLiteral("kszn_head.jpg"), QStringLiteral("考试指南"));
        ContentLook::showColumnPicture(Image2, QStringLiteral("kszn_side.jpg"), QString());
        // Without the browser engine the list still works; the pages stay away.
        WebBrowser1 = ContentPage::createViewOrReport(this, QStringLiteral("WebBrowser1"));
        if (WebBrowser1) {
            WebBrowser1->setGeometry(201, 0, 799, 645);
            WebBrowser1->show();
        }
    }
    loadGuide();
}

void ExamGuide::loadGuide()
{
    {
        const QSignalBlocker quiet(ListBox1);
        ListBox1->clear();
        m_query.setSql(QStringLiteral("select * from kszn order by id"));
        m_query.activate();
        m_query.first();
        while (!m_query.eof()) {
            auto* item = new QListWidgetItem(m_query.fieldText(QStringLiteral("list")), ListBox1);
            item->setToolTip(item->text());
            m_query.next();
        }
        m_query.deactivate();
        if (ListBox1->count() > 0)
            ListBox1->setCurrentRow(0);
    }
    selectTopic();
}

void ExamGuide::selectTopic()
{
    if (!WebBrowser1)
        return;
    QListWidgetItem* item = ListBox1->currentItem();
    if (!item) {
        ContentPage::show(WebBrowser1, QString());  // no topics: the bare page
        return;
    }
    const QString entry = item->text();
    m_query.setSql(QStringLiteral("select * from kszn where list=?"), {entry.trimmed()});
    m_query.activate();
    // A stored title with blanks around it is found as it is listed.
    if (m_query.recordCount() == 0 && entry.trimmed() != entry) {
        m_query.setSql(QStringLiteral("select * from kszn where list=?"), {entry});
        m_query.activate();
    }
    m_query.first();
    const QString wy = m_query.fieldText(QStringLiteral("wy"));
    ContentPage::show(WebBrowser1, wy);
    m_query.deactivate();
}
