/*
 * Lists the papers of mnkc, shows the page of the selected one and starts the admission for it.
 * formShow creates the page view and loads the list; formClose closes the query and the
 * connection. A selection change goes through lineSelected, which moves off the heading and leaves
 * the page to a later pass of the event loop, where showDescription reads wy by the line's title.
 * m_describedLine links the two, so a line whose page is already up is not loaded again by a mere
 * selection. startExam and showHistory open modal forms over the window.
 */
#include "exam/ExamCatalogue.h"

#include "exam/ExamAdmission.h"
#include "exam/ExamHistoryView.h"
#include "exam/ExamLook.h"
#include "ui/ContentPage.h"
#include "ui/Errors.h"
#include "ui/HtmlView.h"
#include "ui/MessageBox.h"
#include "ui/NoticeBox.h"
#include "ui/Pictures.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <memory>

namespace {
const QString kHeading = QStringLiteral("一、固定考试");
const QString kNoExam = QStringLiteral("暂无可用的模拟考试。");
// Rows count from 0. This row is both the first selection and the replacement for the heading, so
// the list must hold more than kDefaultLine lines: two lines select row 1, a single line selects
// nothing.
constexpr int kDefaultLine = 1;   // the second line

QLabel* picture(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(geometry);
    l->setScaledContents(true);
    return l;
}
}  // namespace

ExamCatalogue::ExamCatalogue(QWidget* parent) : ModuleForm(parent)
{
    setObjectName(QStringLiteral("Tmnks"));
    setWindowTitle(QStringLiteral("模拟考试"));
    setFixedSize(1000, 645);
    m_connection.useBank();
    Errors::reported([this] { m_connection.open(); });
}

ExamCatalogue::~ExamCatalogue() = default;

void ExamCatalogue::build()
{
    Image1 = picture(this, "Image1", QRect(0, 0, 199, 26));
    Image1->setAccessibleName(QStringLiteral("模拟考试"));

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setAccessibleName(QStringLiteral("模拟考试列表"));
    ListBox1->setGeometry(0, 26, 199, 455);
    ListBox1->setFont(ExamLook::sans(13));
    ListBox1->setFrameShape(QFrame::NoFrame);
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox1->setStyleSheet(QStringLiteral(
        "QListWidget{background:#f3f7fc;border-right:1px solid #c9d9ec;color:#22364f;outline:0;}"
        "QListWidget::item{padding:6px 8px;border-bottom:1px solid #e1eaf5;}"
        "QListWidget::item:hover{background:#e2edf9;}"
        "QListWidget::item:selected{background:#1d4e89;color:white;}"));
    connect(ListBox1, &QListWidget::currentRowChanged, this, &ExamCatalogue::lineSelected);
    // This goes straight to showDescription, past the comparison with m_describedLine, so a double
    // click loads the page again even when it is already shown.
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { showDescription(); });

    Image2 = picture(this, "Image2", QRect(0, 481, 199, 26));
    Image3 = picture(this, "Image3", QRect(0, 507, 199, 139));

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(201, 589, 799, 56);
    ExamLook::fill(Panel1, ExamLook::kSkyBlue);
    BitBtn1 = new QPushButton(QStringLiteral("开始考试"), Panel1);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setAccessibleName(QStringLiteral("开始考试"));
    BitBtn1->setGeometry(350, 10, 100, 35);
    BitBtn1->setFont(ExamLook::sans(14, true));
    BitBtn1->setCursor(Qt::PointingHandCursor);
    connect(BitBtn1, &QPushButton::clicked, this, &ExamCatalogue::startExam);
    historyButton = new QPushButton(QStringLiteral("成绩记录"), Panel1);
    historyButton->setObjectName(QStringLiteral("historyButton"));
    historyButton->setAccessibleName(QStringLiteral("成绩记录"));
    historyButton->setGeometry(470, 10, 100, 35);
    historyButton->setFont(ExamLook::sans(14, true));
    historyButton->setCursor(Qt::PointingHandCursor);
    connect(historyButton, &QPushButton::clicked, this, &ExamCatalogue::showHistory);

    Errors::reported([this] {
        Pictures::show(Image1, QStringLiteral("mnks_head.jpg"));
        Pictures::show(Image2, QStringLiteral("mnks_strip.jpg"));
        Pictures::show(Image3, QStringLiteral("mnks_logo.jpg"));
    });
}

void ExamCatalogue::formShow()
{
    // A view once created is kept for later shows; if creation failed, the pointer is still null
    // and the next show tries again.
    if (!WebBrowser1) {
        // Without the browser engine the catalogue still works; the pages stay away.
        WebBrowser1 = ContentPage::createViewOrReport(this, QStringLiteral("WebBrowser1"));
        if (WebBrowser1) {
            WebBrowser1->setGeometry(201, 0, 799, 589);
            WebBrowser1->show();
        }
    }
    loadCatalogue();
}

void ExamCatalogue::formClose()
{
    m_query.deactivate();
    m_connection.close();
}

void ExamCatalogue::loadCatalogue()
{
    {
        // Clearing and reselecting would otherwise call lineSelected while the list is still being
        // filled. The block ends with this scope, before the one direct call that shows the page.
        const QSignalBlocker quiet(ListBox1);
        m_query.deactivate();
        ListBox1->clear();
        m_query.setSql(QStringLiteral("select * from mnkc order by id"));
        m_query.activate();
        m_query.first();
        while (!m_query.eof()) {
            ListBox1->addItem(m_query.fieldText(QStringLiteral("list")));
            m_query.next();
        }
        m_query.deactivate();
        // With fewer than two lines nothing is selected.
        ListBox1->setCurrentRow(ListBox1->count() > kDefaultLine ? kDefaultLine : -1);
    }
    showDescription();
}

QString ExamCatalogue::selectedLine() const
{
    // Gives an empty string before build() and when nothing is selected. The text keeps its
    // blanks, so users that compare it or look it up trim it themselves.
    const QListWidgetItem* item = ListBox1 ? ListBox1->currentItem() : nullptr;
    return item ? item->text() : QString();
}

void ExamCatalogue::skipHeading()
{
    if (selectedLine().trimmed() == kHeading && ListBox1->count() > kDefaultLine) {
        // Without the block, moving to the next line would emit currentRowChanged and enter
        // lineSelected again from within itself.
        const QSignalBlocker quiet(ListBox1);
        ListBox1->setCurrentRow(kDefaultLine);
    }
}

void ExamCatalogue::lineSelected()
{
    skipHeading();
    // A mouse press highlights the pressed line only after telling us: the
    // highlight and the page follow once the press has been handled.
    if (m_settlePending)
        return;
    // Changes that arrive before the timer fires share this one pass, which reads the row current
    // by then: moving from row 2 over 3 to 4 in that time loads only the page of row 4.
    m_settlePending = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the work, so a selection made while the page is loading can queue a pass
        // of its own.
        m_settlePending = false;
        const int row = ListBox1->currentRow();
        // The row is already current, so this only brings the highlight to it and sends no further
        // currentRowChanged. A list emptied in the meantime gives -1 and is left alone.
        if (row >= 0)
            ListBox1->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
        // The page always describes the paper that 开始考试 starts.
        if (selectedLine() != m_describedLine)
            Errors::reported([this] { showDescription(); });
    });
}

void ExamCatalogue::showDescription()
{
    if (!ListBox1)
        return;
    // Double clicks and loadCatalogue come here without passing lineSelected, so the heading has
    // to be skipped here as well.
    skipHeading();
    if (!WebBrowser1)
        return;
    const QString line = selectedLine();
    QString wy;   // nothing selected: the bare page
    if (ListBox1->currentItem()) {
        m_query.setSql(QStringLiteral("select * from mnkc where list=?"), {line.trimmed()});
        m_query.activate();
        m_query.first();
        wy = m_query.fieldText(QStringLiteral("wy"));
        // wy is already copied, so the query is closed before the page is shown and holds no open
        // result while that runs.
        m_query.deactivate();
    }
    m_describedLine = line;
    try {
        ContentPage::show(WebBrowser1, wy);
    } catch (...) {
        m_describedLine.clear();   // selecting the line again tries again
        throw;
    }
}

void ExamCatalogue::startExam()
{
    // One line at most means there is no paper to start, only a heading or nothing; the notice box
    // is preferred and the message box stands in when there is none.
    if (!ListBox1 || ListBox1->count() <= kDefaultLine) {
        if (NoticeBox* box = NoticeBox::instance())
            box->showNotice(kNoExam);
        else
            MessageBox::information(kNoExam, this);
        return;
    }
    // Each start has forms of its own; they go when the exam is over.
    std::unique_ptr<ExamAdmission> admission(new ExamAdmission(selectedLine(), window()));
    // Blocks until the admission and the forms it opens are finished. The admission hands its own
    // parent, this top-level window, on to the transfer.
    MessageBox::exec(admission.get());
}

void ExamCatalogue::showHistory()
{
    ExamHistoryView view(window());
    // Loaded before the dialog is run: if reading the bank throws, no half-filled dialog appears.
    view.load();
    MessageBox::exec(&view);
}
