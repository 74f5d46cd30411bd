/*
 * Lets the user tick questions in a copy of the browser's list and starts practice with that
 * choice. Each showing refills the copy from the browser, including its ticks, so changes
 * abandoned with "返回" are gone the next time. Rows are matched by index alone, which is why the
 * browser's list must keep its order while the dialog is open. Starting writes the ticks back,
 * closes the dialog and hands over to beginPractice.
 */
#include "practice/QuestionChooser.h"

#include "practice/ChapterBrowser.h"
#include "practice/PracticeLook.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionViewItem>
#include <QTreeWidget>
#include <algorithm>

QuestionChooser::QuestionChooser(QWidget* parent)
    : LazyDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("xzlxt"));
    setWindowTitle(QStringLiteral("选择练习题"));
    setFixedSize(800, 600);
    setProperty("modalText", QStringLiteral("选择练习题"));

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // On a 1920 × 1080 screen this gives (568, 230), a little right of and above the exact centre
    // for 800 × 600.
    move(screen.width() / 2 - 392, screen.height() / 2 - 310);
}

void QuestionChooser::build()
{
    questionList = new QTreeWidget(this);
    questionList->setObjectName(QStringLiteral("ListView1"));
    questionList->setGeometry(0, 0, 800, 564);
    // 要求 gives up 15 pixels of its 690 so that 状态 shows "已完成" whole
    // also beside a vertical scroll bar (a long list of wrong questions).
    PracticeLook::styleQuestionList(questionList, 675, 0);
    // 题号 holds a check box and a four-digit number (chapter 10 on) whole; 要求 gives the room.
    {
        // The delegate can measure only a row that exists in the model, so a sample row is added
        // and deleted again.
        auto* probe = new QTreeWidgetItem({QStringLiteral("0000")});
        probe->setCheckState(0, Qt::Unchecked);
        questionList->addTopLevelItem(probe);
        // Applies pending style settings first, so the measurement uses the final font.
        questionList->ensurePolished();
        QStyleOptionViewItem option;
        option.initFrom(questionList);
        option.widget = questionList;
        option.font = questionList->font();
        const int needed = questionList->itemDelegate()->sizeHint(option, questionList->model()->index(0, 0)).width();
        delete probe;
        const int numberWidth = std::max(PracticeLook::kNumberWidth, needed);
        questionList->setColumnWidth(0, numberWidth);
        // What the number column gains is taken from the text column, so their sum stays the same:
        // 12 pixels more there leave 675 - 12 = 663 here.
        questionList->setColumnWidth(1, 675 - (numberWidth - PracticeLook::kNumberWidth));
    }
    questionList->setAccessibleName(QStringLiteral("题目"));
    // The selection stays visible while the buttons have the focus.
    QPalette pal = questionList->palette();
    pal.setColor(QPalette::Inactive, QPalette::Highlight, pal.color(QPalette::Active, QPalette::Highlight));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText, pal.color(QPalette::Active, QPalette::HighlightedText));
    questionList->setPalette(pal);

    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("Panel1"));
    bar->setGeometry(0, 564, 800, 36);
    PracticeLook::fill(bar, PracticeLook::kSkyBlue);
    const auto button = [bar](const char* name, const QString& text, int x, int width) {
        auto* b = new QPushButton(text, bar);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(x, 6, width, 25);
        b->setCursor(Qt::PointingHandCursor);
        return b;
    };
    checkAllButton = button("Button1", QStringLiteral("全选"), 96, 74);
    invertButton = button("Button2", QStringLiteral("反选"), 275, 75);
    startButton = button("Button3", QStringLiteral("开始练习"), 454, 75);
    backButton = button("Button4", QStringLiteral("返回"), 633, 75);
    connect(checkAllButton, &QPushButton::clicked, this, &QuestionChooser::checkAll);
    connect(invertButton, &QPushButton::clicked, this, &QuestionChooser::invertChecks);
    connect(startButton, &QPushButton::clicked, this, &QuestionChooser::transferChoice);
    connect(backButton, &QPushButton::clicked, this, &QDialog::reject);
}

ChapterBrowser* QuestionChooser::browser() const
{
    return m_browser;
}

void QuestionChooser::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // questionList is null until build() has run, so that must have happened by now.
    fillChooser();
}

void QuestionChooser::fillChooser()
{
    questionList->clear();
    ChapterBrowser* b = browser();
    if (!b)
        return;
    QList<QTreeWidgetItem*> rows;
    for (int i = 0; i < b->questionList->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* source = b->questionList->topLevelItem(i);
        auto* item = new QTreeWidgetItem({source->text(0), source->text(1), source->text(2)});
        item->setTextAlignment(2, Qt::AlignCenter);
        item->setToolTip(1, source->text(1));
        // A cell has a check box only once a check state is set, so unticked rows need this call
        // too.
        item->setCheckState(0, b->isChecked(i) ? Qt::Checked : Qt::Unchecked);
        rows << item;
    }
    questionList->addTopLevelItems(rows);
}

void QuestionChooser::checkAll()
{
    for (int i = 0; i < questionList->topLevelItemCount(); ++i)
        questionList->topLevelItem(i)->setCheckState(0, Qt::Checked);
}

void QuestionChooser::invertChecks()
{
    for (int i = 0; i < questionList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = questionList->topLevelItem(i);
        item->setCheckState(0, item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
}

void QuestionChooser::transferChoice()
{
    ChapterBrowser* b = browser();
    if (!b) {
        reject();
        return;
    }
    // The shorter length keeps both index lookups valid if the browser's list has changed since
    // the copy was made.
    const int rows = std::min(questionList->topLevelItemCount(), b->questionList->topLevelItemCount());
    for (int i = 0; i < rows; ++i) {
        const bool checked = questionList->topLevelItem(i)->checkState(0) == Qt::Checked;
        // Switching the check boxes on makes this condition false for later rows, so with rows 3
        // and 6 ticked, row 3 is selected. If the browser already had check boxes, its selection
        // is left as it is.
        if (checked && !b->checkBoxes()) {
            // The first ticked question becomes the browser's selection: practice starts there.
            b->setCheckBoxes(true);
            b->questionList->setCurrentItem(b->questionList->topLevelItem(i));
        }
        b->setChecked(i, checked);
    }
    // The dialog is closed before practice begins. With nothing ticked, practice still starts,
    // from whatever the browser has selected.
    accept();
    b->questionList->setFocus();
    b->beginPractice();
}
