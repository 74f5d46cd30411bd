/*
 * Shows the stored exam results as a summary line, a score chart, a hint on weak chapters and a
 * table, or a single notice when there are none. The constructor only lays out empty widgets; load
 * fills them and chooses which are visible, so it has to run before the dialog is shown. load
 * reads the records and the chapter names over a connection of its own, closes it and goes on from
 * memory. m_records stays oldest first, which the chart and the latest score rely on; only the
 * table turns the order round.
 */
#include "exam/ExamHistoryView.h"

#include "exam/ExamLook.h"
#include "exam/ExamPaper.h"
#include "exam/ScoreChart.h"
#include "bank/Connection.h"
#include "bank/Query.h"
#include "ui/DateText.h"

#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

const QString ExamHistoryView::kEmptyText =
    QStringLiteral("还没有考试记录。\n参加一次模拟考试并交卷后，每次的成绩都会记在这里。");

namespace {
// The order must match the cells built in load. Column 1, the paper, is also singled out by its
// index: it stretches and is the one column not centred.
const QStringList kColumns{QStringLiteral("考试时间"), QStringLiteral("试卷"), QStringLiteral("题数"), QStringLiteral("正确"),
                           QStringLiteral("得分"), QStringLiteral("用时(分钟)"), QStringLiteral("结束方式")};

QLabel* sectionTitle(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setFont(ExamLook::sans(14, true));
    l->setStyleSheet(QStringLiteral("color:#1d4e89;"));
    return l;
}

// The chapter of each question: its list in sbsti, else the chapter th div 100 of sbslist.
std::function<QString(int)> chapterLookup(Query& query)
{
    // Both tables are copied into memory and the returned function holds copies of its own, so it
    // still works after the connection is closed.
    QHash<int, QString> byTh;
    query.setSql(QStringLiteral("select * from sbsti order by id"));
    query.activate();
    query.first();
    while (!query.eof()) {
        const QString list = query.fieldText(QStringLiteral("list")).trimmed();
        // Rows without a chapter name are left out, so their questions fall through to the lookup
        // by number. When th occurs twice, the row with the higher id wins.
        if (!list.isEmpty())
            byTh.insert(query.fieldText(QStringLiteral("th")).trimmed().toInt(), list);
        query.next();
    }
    query.deactivate();
    QStringList chapters;
    query.setSql(QStringLiteral("select * from sbslist order by id"));
    query.activate();
    query.first();
    while (!query.eof()) {
        // Empty names are kept, because the position in this list is the chapter number; dropping
        // one would shift all chapters after it.
        chapters << query.fieldText(QStringLiteral("list")).trimmed();
        query.next();
    }
    query.deactivate();
    return [byTh, chapters](int th) {
        if (const auto it = byTh.constFind(th); it != byTh.cend())
            return *it;
        // 305 / 100 gives chapter 3, the entry at index 2. If that entry is absent or empty, the
        // name becomes "第3章".
        const int chapter = th / 100;
        if (chapter >= 1 && chapter <= chapters.size() && !chapters.at(chapter - 1).isEmpty())
            return chapters.at(chapter - 1);
        return QStringLiteral("第%1章").arg(chapter);
    };
}
}  // namespace

ExamHistoryView::ExamHistoryView(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("examHistory"));
    setWindowTitle(QStringLiteral("成绩记录"));
    setProperty("modalText", windowTitle());
    resize(760, 580);
    ExamLook::fill(this, QColor(243, 247, 252));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 14);
    layout->setSpacing(8);

    emptyNotice = new QLabel(kEmptyText, this);
    emptyNotice->setObjectName(QStringLiteral("emptyNotice"));
    emptyNotice->setAlignment(Qt::AlignCenter);
    emptyNotice->setFont(ExamLook::sans(16));
    emptyNotice->setStyleSheet(QStringLiteral("color:#22364f;"));
    // The notice and the table both have stretch 1, but load shows only one of them at a time, and
    // that one takes the spare height.
    layout->addWidget(emptyNotice, 1);

    summary = new QLabel(this);
    summary->setObjectName(QStringLiteral("summary"));
    summary->setFont(ExamLook::sans(15, true));
    summary->setStyleSheet(QStringLiteral("color:#22364f;"));
    layout->addWidget(summary);

    layout->addWidget(sectionTitle(QStringLiteral("成绩变化"), this));
    chart = new ScoreChart(this);
    chart->setMinimumHeight(180);
    layout->addWidget(chart);

    weakChapters = new QLabel(this);
    weakChapters->setObjectName(QStringLiteral("weakChapters"));
    weakChapters->setWordWrap(true);
    weakChapters->setFont(ExamLook::sans(13));
    weakChapters->setStyleSheet(QStringLiteral("color:#22364f;background:#fff7e0;border:1px solid #e8d49a;padding:6px;"));
    layout->addWidget(weakChapters);

    layout->addWidget(sectionTitle(QStringLiteral("历次考试"), this));
    table = new QTableWidget(0, int(kColumns.size()), this);
    table->setObjectName(QStringLiteral("historyTable"));
    table->setAccessibleName(QStringLiteral("历次考试成绩"));
    table->setHorizontalHeaderLabels(kColumns);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->hide();
    table->setFont(ExamLook::sans(13));
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Has to follow the call for all columns, which would otherwise overwrite the mode of this
    // one.
    table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    layout->addWidget(table, 1);

    closeButton = new QPushButton(QStringLiteral("关闭"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setAccessibleName(QStringLiteral("关闭"));
    closeButton->setFixedSize(90, 30);
    closeButton->setDefault(true);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(closeButton, 0, Qt::AlignRight);
}

void ExamHistoryView::load()
{
    Connection connection;
    connection.useBank();
    Query query(connection);
    m_records = ExamHistory::load(query);
    // Must be built before the connection is closed, since it reads two more tables through the
    // same query.
    const auto chapterOf = chapterLookup(query);
    connection.close();

    const bool empty = m_records.isEmpty();
    emptyNotice->setVisible(empty);
    // Walking the direct children also catches the section titles, which have no member of their
    // own; the inner parts of the table are not touched. The close button stays visible in both
    // cases.
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != emptyNotice && w != closeButton)
            w->setVisible(!empty);
    // What follows divides by the number of records and calls last(), so it needs at least one
    // record.
    if (empty)
        return;

    const QLocale locale = QLocale::system();
    QList<ScoreChart::Point> points;
    table->setRowCount(int(m_records.size()));
    for (int i = 0; i < m_records.size(); ++i) {
        // With three records, row 0 takes index 2, the latest exam, and row 2 takes index 0.
        const ExamHistory::Record& r = m_records.at(m_records.size() - 1 - i);   // newest first
        const QStringList cells{DateText::dateAndTime(r.finishedAt), ExamPaper::displayName(r.paper),
                                QString::number(r.questions), QString::number(r.solved),
                                locale.toString(r.score, 'f', QLocale::FloatingPointShortest), QString::number(r.minutesUsed),
                                r.endedByClock ? QStringLiteral("时间到") : QStringLiteral("交卷")};
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells.at(c));
            if (c != 1)
                item->setTextAlignment(Qt::AlignCenter);
            // The table takes ownership of the item and deletes the one it replaces, so load can
            // run again without leaking.
            table->setItem(i, c, item);
        }
    }
    double best = 0, total = 0;
    // A separate pass in stored order, because the chart gets its points from the oldest exam to
    // the latest.
    for (const ExamHistory::Record& r : m_records) {
        points << ScoreChart::Point{r.finishedAt, r.score};
        best = std::max(best, r.score);
        total += r.score;
    }
    chart->setPoints(points);
    auto number = [&locale](double v) { return locale.toString(v, 'f', QLocale::FloatingPointShortest); };
    // The average is rounded to one decimal: 250 points over 3 exams give 83.33, times 10 and
    // rounded 833, shown as 83.3. The latest score is last(), as the records run oldest first.
    summary->setText(QStringLiteral("共考试 %1 次　最高 %2 分　最近 %3 分　平均 %4 分")
                         .arg(m_records.size())
                         .arg(number(best), number(m_records.last().score),
                              number(std::round(total / m_records.size() * 10) / 10)));

    // A question never opened counts as not solved, as in the score: praise
    // only when every paper was solved to the last question.
    const auto weakest = ExamHistory::weakestChapters(m_records, chapterOf);
    // Decided by unsolved and not by weakest being empty: a record with 50 questions, 45 solved
    // and no readable outcomes names no chapter, yet still has 5 unsolved questions.
    const bool allSolved = std::all_of(m_records.cbegin(), m_records.cend(),
                                       [](const ExamHistory::Record& r) { return ExamHistory::unsolved(r) == 0; });
    if (allSolved) {
        weakChapters->setText(QStringLiteral("还没有做错的题目，继续保持！"));
    } else if (weakest.isEmpty()) {   // the questions of the records are not known one by one
        weakChapters->setText(QStringLiteral("还有没做对的题目，建议用“手把手教学”再练一练。"));
    } else {
        // Holds at most three chapters, the default limit of weakestChapters, with the worst
        // first; a chapter missed four times reads "第3章（4题）".
        QStringList parts;
        for (const auto& [chapter, count] : weakest)
            parts << QStringLiteral("%1（%2题）").arg(chapter).arg(count);
        weakChapters->setText(QStringLiteral("薄弱章节（没有做对的题最多，没打开的题也算）：") + parts.join(QStringLiteral("、")) +
                              QStringLiteral("。建议用“手把手教学”再练一练。"));
    }
}
