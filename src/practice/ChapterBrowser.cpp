#include "practice/ChapterBrowser.h"

#include "ui/Errors.h"
#include "ui/ImageArea.h"
#include "ui/ModuleHost.h"
#include "ui/MessageBox.h"
#include "ui/Pictures.h"
#include "bank/Settings.h"
#include "ui/HtmlView.h"
#include "platform/NetworkState.h"
#include "practice/PracticeLook.h"
#include "practice/PracticePlayer.h"
#include "practice/QuestionChooser.h"

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QTreeWidget>

#include <algorithm>

namespace {
const QString kWrongQuestions = QStringLiteral("错题练习");
constexpr int kNewsCheckMs = 1500;   // the news view is decoration: do not wait long for it
const QPoint kNewsPlace{824, 539};
const QPoint kNewsAway{1024, 1024};

// A read-only box never keeps a selection.
void dropSelections(QTextEdit* box)
{
    QObject::connect(box, &QTextEdit::selectionChanged, box, [box] {
        QTextCursor c = box->textCursor();
        if (c.hasSelection()) {
            c.clearSelection();
            box->setTextCursor(c);
        }
    });
}

QTextEdit* readOnlyBox(QWidget* parent, const char* name, const QRect& geometry, const QFont& font)
{
    auto* box = new QTextEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(geometry);
    box->setReadOnly(true);
    box->setFont(font);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setTextInteractionFlags(Qt::NoTextInteraction);
    box->viewport()->setCursor(Qt::ArrowCursor);
    dropSelections(box);
    return box;
}

}  // namespace

ChapterBrowser::ChapterBrowser(QWidget* parent) : ModuleForm(parent)
{
    setObjectName(QStringLiteral("sbsjx"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(1016, 637);
    buildControls();
    m_connection.useBank();
    Errors::reported([this] { m_connection.open(); });
}

ChapterBrowser::~ChapterBrowser() = default;

void ChapterBrowser::buildControls()
{
    auto* background = new QLabel(this);
    background->setObjectName(QStringLiteral("Image1"));
    background->setGeometry(0, 0, 1016, 637);
    background->setScaledContents(true);

    auto* side = new QLabel(this);
    side->setObjectName(QStringLiteral("Image3"));
    side->setGeometry(825, 1, 173, 638);
    side->setScaledContents(true);

    Label1 = PracticeLook::vendorLink(this, QStringLiteral("Label1"), QRect(859, 236, 113, 29));
    Label2 = PracticeLook::vendorLink(this, QStringLiteral("Label2"), QRect(863, 189, 98, 31));
    Label1->setAccessibleName(QStringLiteral("访问官网"));   // the words of the side picture beneath
    Label2->setAccessibleName(QStringLiteral("最新资讯"));

    // Left column: title strip, chapters, strip, requirement of the selected question.
    auto* left = new QWidget(this);
    left->setObjectName(QStringLiteral("Panel1"));
    left->setGeometry(-1, 1, 201, 645);
    PracticeLook::fill(left, PracticeLook::kSkyBlue);

    Image2 = new QLabel(left);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(1, -2, 194, 31);
    Image2->setScaledContents(true);
    Image2->setAccessibleName(QStringLiteral("手把手教学"));

    ListBox1 = new QListWidget(left);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(1, 32, 193, 369);
    ListBox1->setFont(PracticeLook::tahoma(13));
    ListBox1->setAccessibleName(QStringLiteral("章节"));
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->setStyleSheet(QStringLiteral(
        "QListWidget{background:#ffffff;border:1px solid #8fb3dc;}"
        "QListWidget::item{padding:5px 4px;border-bottom:1px dotted #c8d8ec;}"
        "QListWidget::item:selected{background:#3d7cc9;color:#ffffff;}"));
    // A click on the chapter already shown reloads it too.
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this] {
        if (!m_filling)
            SelectChapter();
    });
    connect(ListBox1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (!m_filling && ListBox1->row(item) == m_shownRow)
            SelectChapter();
    });

    auto* strip = new QLabel(left);
    strip->setObjectName(QStringLiteral("Image4"));
    strip->setGeometry(1, 401, 193, 27);
    strip->setScaledContents(true);
    strip->setAccessibleName(QStringLiteral("题目要求"));

    RichEdit1 = readOnlyBox(left, "RichEdit1", QRect(1, 430, 193, 206), PracticeLook::tahoma(13));
    RichEdit1->setAccessibleName(QStringLiteral("题目要求"));

    // Question list in its blue frame.
    auto* listPanel = new QWidget(this);
    listPanel->setObjectName(QStringLiteral("Panel2"));
    listPanel->setGeometry(194, 0, 630, 447);
    PracticeLook::fill(listPanel, QColor(61, 124, 201));
    ListView1 = new QTreeWidget(listPanel);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setGeometry(0, 0, 631, 429);
    PracticeLook::styleQuestionList(ListView1, 480, 100);
    ListView1->setColumnWidth(0, 48);
    ListView1->setAccessibleName(QStringLiteral("题目"));
    connect(ListView1, &QTreeWidget::itemSelectionChanged, this, &ChapterBrowser::questionRowSelected);
    connect(ListView1, &QTreeWidget::itemClicked, this, &ChapterBrowser::questionListClicked);
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, &ChapterBrowser::questionListDoubleClicked);

    RichEdit2 = readOnlyBox(this, "RichEdit2", QRect(193, 427, 631, 162), PracticeLook::tahoma(16));
    RichEdit2->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    RichEdit2->setAccessibleName(QStringLiteral("温馨提示"));

    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("Panel4"));
    bar->setGeometry(193, 589, 631, 49);
    PracticeLook::fill(bar, PracticeLook::kSkyBlue);
    BitBtn1 = PracticeLook::barButton(bar, "BitBtn1", QStringLiteral("自选题目"), QRect(73, 5, 92, 34));
    BitBtn2 = PracticeLook::barButton(bar, "BitBtn2", QStringLiteral("开始练习"), QRect(291, 5, 91, 34));
    BitBtn3 = PracticeLook::barButton(bar, "BitBtn3", QStringLiteral("重新学习"), QRect(509, 5, 92, 34));
    connect(BitBtn1, &QPushButton::clicked, this, &ChapterBrowser::chooseQuestions);
    connect(BitBtn2, &QPushButton::clicked, this, &ChapterBrowser::BeginPractice);
    connect(BitBtn3, &QPushButton::clicked, this, &ChapterBrowser::RestartChapter);

    // A missing picture is an installation fault: say so once and carry on.
    Errors::reported([background, side, strip] {
        Pictures::show(background, QStringLiteral("sbsjx_bg.png"));
        Pictures::show(side, QStringLiteral("sbsjx_side.png"));
        Pictures::show(strip, QStringLiteral("sbsjx_strip.png"));
    });
    Label1->raise();
    Label2->raise();
}

bool ChapterBrowser::wrongQuestionMode() const
{
    return ModuleHost::instance() && ModuleHost::instance()->practiceMode() == ModuleHost::PracticeMode::WrongQuestions;
}

QString ChapterBrowser::chapterTitle() const
{
    const QListWidgetItem* item = ListBox1->currentItem();
    return item ? item->text() : QString();
}

void ChapterBrowser::formShow() { ShowChapters(); }

void ChapterBrowser::formClose()
{
    m_query.deactivate();
    m_connection.close();
}

void ChapterBrowser::ShowChapters()
{
    if (!wrongQuestionMode()) {
        // Every question program is told that it runs in guided practice.
        m_query.setSql(QStringLiteral("select * from sbsti"));
        m_query.activate();
        m_query.first();
        while (!m_query.eof()) {
            m_query.edit();
            m_query.setField(QStringLiteral("dqwz"), QStringLiteral("0"));
            m_query.post();
            m_query.next();
        }
        m_query.deactivate();
    }

    m_connection.open();
    m_filling = true;
    ListBox1->clear();
    if (wrongQuestionMode()) {
        ListBox1->addItem(kWrongQuestions);
    } else {
        try {
            m_query.setSql(QStringLiteral("select * from sbslist order by id"));
            m_query.activate();
            m_query.first();
            while (!m_query.eof()) {
                ListBox1->addItem(m_query.fieldText(QStringLiteral("list")));
                m_query.next();
            }
            m_query.deactivate();
        } catch (...) {
            m_filling = false;
            throw;
        }
    }
    if (ListBox1->count() > 0)
        ListBox1->setCurrentRow(0);
    m_filling = false;
    SelectChapter();
    checkNews();
}

void ChapterBrowser::SelectChapter()
{
    const int n = ListBox1->currentRow() + 1;   // chapter number, counted from 1
    m_shownRow = ListBox1->currentRow();
    if (wrongQuestionMode()) {
        m_query.setSql(QStringLiteral("select * from sbsti where (xz='1') and (fw='1')"));
    } else {
        listti = chapterTitle().trimmed();
        m_query.setSql(QStringLiteral("select * from sbsti where list=? order by id"), {listti});
    }
    m_query.activate();

    ListView1->clear();
    RichEdit1->clear();
    QList<QTreeWidgetItem*> rows;
    m_query.first();
    while (!m_query.eof()) {
        auto* item = new QTreeWidgetItem({m_query.fieldText(QStringLiteral("th")).trimmed(),
                                          m_query.fieldText(QStringLiteral("ti")),
                                          m_query.fieldText(QStringLiteral("zt"))});
        item->setTextAlignment(2, Qt::AlignCenter);
        item->setToolTip(1, item->text(1));
        if (m_checkBoxes)
            item->setCheckState(0, Qt::Unchecked);
        rows << item;
        m_query.next();
    }
    const int count = m_query.recordCount();
    m_query.deactivate();
    ListView1->addTopLevelItems(rows);
    if (!rows.isEmpty())
        ListView1->setCurrentItem(rows.first());

    const QString chapter = QString::number(std::max(n, 1));
    RichEdit2->setPlainText(QStringLiteral("温馨提示：\n本章共") + QString::number(count) + QStringLiteral("道题\n")
                            + chapter + QStringLiteral("01代表第") + chapter + QStringLiteral("章第一题"));
}

void ChapterBrowser::RestartChapter()
{
    m_query.setSql(QStringLiteral("select * from sbsti where list = ?"), {chapterTitle().trimmed()});
    m_query.activate();
    m_query.first();
    while (!m_query.eof()) {
        m_query.edit();
        m_query.setField(QStringLiteral("dycs"), QString());
        m_query.setField(QStringLiteral("zt"), QString());
        m_query.post();
        m_query.next();
    }
    m_query.deactivate();
    SelectChapter();
}

void ChapterBrowser::BeginPractice()
{
    m_connection.close();
    m_connection.open();
    if (wrongQuestionMode()) {
        m_query.setSql(QStringLiteral("update sbsti set dqwz='0' where xz='1'"));
        m_query.execute();
        m_query.deactivate();
    } else {
        const QString chapter = chapterTitle().trimmed();
        m_query.setSql(QStringLiteral("select * from sbsti where list=? order by id"), {chapter});
        m_query.activate();
        m_query.first();
        bool anyChecked = false;
        while (!m_query.eof()) {
            const bool checked = isChecked(m_query.recNo() - 1);
            anyChecked = anyChecked || checked;
            m_query.edit();
            m_query.setField(QStringLiteral("xz"), checked ? QStringLiteral("1") : QString());
            m_query.setField(QStringLiteral("xzti"), checked ? QStringLiteral("1") : QString());
            m_query.post();
            m_query.next();
        }
        m_query.deactivate();
        if (!anyChecked) {
            // Nothing ticked: the whole chapter is practised.
            m_query.setSql(QStringLiteral("select * from sbsti where list=? order by id"), {chapter});
            m_query.activate();
            m_query.first();
            while (!m_query.eof()) {
                m_query.edit();
                m_query.setField(QStringLiteral("xz"), QStringLiteral("1"));
                m_query.post();
                m_query.next();
            }
            m_query.deactivate();
        }
    }

    // Created in the module panel itself: its host panel becomes a native window there.
    ModuleHost* host = ModuleHost::instance();
    auto* player = new PracticePlayer(this, host->modulePanel());
    host->showModule(player);
}

void ChapterBrowser::setCheckBoxes(bool on)
{
    m_checkBoxes = on;
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = ListView1->topLevelItem(i);
        if (on)
            item->setCheckState(0, Qt::Unchecked);
        else
            item->setData(0, Qt::CheckStateRole, QVariant());
    }
}

bool ChapterBrowser::isChecked(int row) const
{
    if (!m_checkBoxes || row < 0 || row >= ListView1->topLevelItemCount())
        return false;
    return ListView1->topLevelItem(row)->checkState(0) == Qt::Checked;
}

void ChapterBrowser::setChecked(int row, bool on)
{
    if (!m_checkBoxes || row < 0 || row >= ListView1->topLevelItemCount())
        return;
    ListView1->topLevelItem(row)->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
}

void ChapterBrowser::questionRowSelected()
{
    const QList<QTreeWidgetItem*> selected = ListView1->selectedItems();
    if (selected.isEmpty())
        return;
    RichEdit1->setPlainText(QStringLiteral("要求:\n  ") + selected.first()->text(1));
}

void ChapterBrowser::questionListClicked()
{
    if (ListView1->selectedItems().isEmpty() && ListView1->topLevelItemCount() > 0)
        ListView1->setCurrentItem(ListView1->topLevelItem(0));
}

void ChapterBrowser::questionListDoubleClicked()
{
    if (ListView1->topLevelItemCount() == 0)
        return;
    if (ListView1->selectedItems().isEmpty()) {
        ListView1->setCurrentItem(ListView1->topLevelItem(0));
        return;
    }
    BeginPractice();
}

void ChapterBrowser::chooseQuestions()
{
    QuestionChooser* chooser = QuestionChooser::instance();
    chooser->setBrowser(this);
    MessageBox::exec(chooser);
}

void ChapterBrowser::releaseNews()
{
    m_newsReleased = true;
    if (WebBrowser1) {
        WebBrowser1->hide();
        WebBrowser1->deleteLater();
        WebBrowser1 = nullptr;
    }
}

void ChapterBrowser::checkNews()
{
    // Browsers of earlier presses stay beneath this one: their news pages only cost memory.
    if (QWidget* panel = parentWidget()) {
        for (ChapterBrowser* older : panel->findChildren<ChapterBrowser*>(Qt::FindDirectChildrenOnly))
            if (older != this)
                older->releaseNews();
    }
    QPointer<ChapterBrowser> self(this);
    platform::network().checkConnection(Settings::vendorSiteAddress(), kNewsCheckMs, [self](bool online) {
        if (self)
            self->showNews(online);
    });
    if (WebBrowser1) {
        // Until the answer comes the view keeps out of sight.
        WebBrowser1->hide();
        WebBrowser1->move(kNewsAway);
    }
}

void ChapterBrowser::showNews(bool online)
{
    if (m_newsReleased)
        return;
    if (!online) {
        if (WebBrowser1) {
            WebBrowser1->hide();
            WebBrowser1->move(kNewsAway);
        }
        return;
    }
    if (!WebBrowser1) {
        try {
            WebBrowser1 = createHtmlView(this);
        } catch (const std::exception&) {
            return;   // without the browser engine the news simply stay away
        }
        WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
        WebBrowser1->resize(168, 97);
        WebBrowser1->setContextMenuPolicy(Qt::NoContextMenu);
        WebBrowser1->addLoadListener(this, [this](bool finished, bool ok) {
            if (finished && ok)
                StyleNewsPage();
        });
    }
    WebBrowser1->move(kNewsPlace);
    WebBrowser1->show();
    WebBrowser1->raise();
    WebBrowser1->load(QUrl(Settings::vendorNewsAddress()));
}

void ChapterBrowser::StyleNewsPage()
{
    // The news page sits in a small frame: no scroll bars, no border, no margin.
    WebBrowser1->runJavaScript(QStringLiteral(
        "(function(){var b=document.body;if(!b)return false;"
        "b.setAttribute('scroll','no');b.style.border='0';b.style.borderStyle='none';"
        "b.style.margin='0';b.style.padding='0';b.style.overflow='hidden';return true;})()"));
}
