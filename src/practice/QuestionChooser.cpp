#include "practice/QuestionChooser.h"

#include "practice/ChapterBrowser.h"
#include "practice/PracticeLook.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>

QuestionChooser::QuestionChooser(QWidget* parent)
    : LazyDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("QuestionChooser"));
    setWindowTitle(QStringLiteral("选择练习题"));
    setFixedSize(800, 600);
    setProperty("modalText", QStringLiteral("选择练习题"));

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    move(screen.width() / 2 - 392, screen.height() / 2 - 310);
}

void QuestionChooser::build()
{
    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setGeometry(0, 0, 800, 564);
    PracticeLook::styleQuestionList(ListView1, 690, 0);
    ListView1->setAccessibleName(QStringLiteral("题目"));
    // The selection stays visible while the buttons have the focus.
    QPalette pal = ListView1->palette();
    pal.setColor(QPalette::Inactive, QPalette::Highlight, pal.color(QPalette::Active, QPalette::Highlight));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText, pal.color(QPalette::Active, QPalette::HighlightedText));
    ListView1->setPalette(pal);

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
    Button1 = button("Button1", QStringLiteral("全选"), 96, 74);
    Button2 = button("Button2", QStringLiteral("反选"), 275, 75);
    Button3 = button("Button3", QStringLiteral("开始练习"), 454, 75);
    Button4 = button("Button4", QStringLiteral("返回"), 633, 75);
    connect(Button1, &QPushButton::clicked, this, &QuestionChooser::checkAll);
    connect(Button2, &QPushButton::clicked, this, &QuestionChooser::invertChecks);
    connect(Button3, &QPushButton::clicked, this, &QuestionChooser::TransferChoice);
    connect(Button4, &QPushButton::clicked, this, &QDialog::reject);
}

ChapterBrowser* QuestionChooser::browser() const
{
    return m_browser;
}

void QuestionChooser::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FillChooser();
}

void QuestionChooser::FillChooser()
{
    ListView1->clear();
    ChapterBrowser* b = browser();
    if (!b)
        return;
    QList<QTreeWidgetItem*> rows;
    for (int i = 0; i < b->ListView1->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* source = b->ListView1->topLevelItem(i);
        auto* item = new QTreeWidgetItem({source->text(0), source->text(1), source->text(2)});
        item->setTextAlignment(2, Qt::AlignCenter);
        item->setToolTip(1, source->text(1));
        item->setCheckState(0, b->isChecked(i) ? Qt::Checked : Qt::Unchecked);
        rows << item;
    }
    ListView1->addTopLevelItems(rows);
}

void QuestionChooser::checkAll()
{
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
        ListView1->topLevelItem(i)->setCheckState(0, Qt::Checked);
}

void QuestionChooser::invertChecks()
{
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = ListView1->topLevelItem(i);
        item->setCheckState(0, item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
}

void QuestionChooser::TransferChoice()
{
    ChapterBrowser* b = browser();
    if (!b) {
        reject();
        return;
    }
    const int rows = std::min(ListView1->topLevelItemCount(), b->ListView1->topLevelItemCount());
    for (int i = 0; i < rows; ++i) {
        const bool checked = ListView1->topLevelItem(i)->checkState(0) == Qt::Checked;
        if (checked && !b->checkBoxes()) {
            // The first ticked question becomes the browser's selection: practice starts there.
            b->setCheckBoxes(true);
            b->ListView1->setCurrentItem(b->ListView1->topLevelItem(i));
        }
        b->setChecked(i, checked);
    }
    accept();
    b->ListView1->setFocus();
    b->BeginPractice();
}
