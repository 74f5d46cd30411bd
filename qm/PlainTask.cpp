/*
 * Builds a page from a heading, the task's text, a note that says why there is nothing to operate,
 * and one button. The note's first sentence depends on whether the task names no kind at all or
 * one that is not known here. After construction only the button's click changes anything: it sets
 * the flag that isDone() returns and emits changed().
 */
#include "PlainTask.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

PlainTask::PlainTask(const TaskDefinition& task, QWidget* parent) : TaskSimulation(parent)
{
    setObjectName(QStringLiteral("PlainTask"));
    // A child widget does not fill its own background by default, so the palette colour set below
    // would not show without this.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xF4, 0xF7, 0xFB));
    setPalette(pal);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 36, 40, 36);
    layout->setSpacing(18);

    auto* heading = new QLabel(QStringLiteral("题目要求"), this);
    QFont hf = heading->font();
    hf.setPointSize(hf.pointSize() + 4);
    hf.setBold(true);
    heading->setFont(hf);
    layout->addWidget(heading);

    auto* text = new QLabel(task.text().isEmpty() ? QStringLiteral("（本题没有题目文字）") : task.text(), this);
    text->setObjectName(QStringLiteral("TaskText"));
    // Fixed as plain text because QLabel otherwise guesses the format and could read a task text
    // with tags in it as markup.
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(text);

    const QString kind = task.kind();
    const QString why = kind.isEmpty()
        ? QStringLiteral("本题缺少操作环境的定义。")
        : QStringLiteral("本程序不认识本题的操作环境“%1”。").arg(kind);
    auto* note = new QLabel(why + QStringLiteral("请阅读题目要求，想好操作步骤后按“完成”继续。"), this);
    note->setObjectName(QStringLiteral("Note"));
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("color:#9a4b00;background:#fff4e0;border:1px solid #f0c27a;padding:10px;"));
    layout->addWidget(note);

    auto* finish = new QPushButton(QStringLiteral("完成"), this);
    finish->setObjectName(QStringLiteral("Finish"));
    finish->setMinimumSize(110, 34);
    connect(finish, &QPushButton::clicked, this, [this, finish] {
        // Set before the signal, so a slot that asks isDone() during changed() already gets true;
        // the disabled button then takes no second click.
        m_done = true;
        finish->setEnabled(false);
        finish->setText(QStringLiteral("已完成"));
        emit changed();
    });
    layout->addWidget(finish, 0, Qt::AlignLeft);
    layout->addStretch(1);
}
