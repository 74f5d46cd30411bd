#pragma once
#include "ProofPlayer.h"

#include <QList>
#include <QString>
#include <QStringList>

// One lesson of the online classroom, as written in content/lessons/<name>.txt:
//
//   title: 3.1 设置主页与历史记录        the lesson's entry in the classroom
//   topic: 第三课 浏览器的设置           the classroom topic it belongs to
//
//   == title                             a title page
//   heading: 设置主页与历史记录
//   text: a paragraph                    (text: and "- " bullet lines, any number)
//   say: what the learner hears meanwhile
//
//   == page 主页是什么                   a page that explains, with its heading
//   == task 301                          the simulation of task 301, played to its end
//   == show 201                          the simulation of task 201, for a tour
//   say: heard over the simulation as it starts
//   do: click MenuTools | 单击“工具”菜单   a step in the [Proof] language, with its caption
//   say: heard while that step plays (without it, the caption is read)
//   do: proof 3                          step 3 of the task's own [Proof]
//   do: proof 1-5                        its steps 1 to 5
//   == summary                           the closing page (heading optional)
//
// Lines starting with "#" are comments. A "say:" line continues the one
// before it when both belong to the same thing.
struct LessonStep {
    ProofStep step;
    QString narration;   // empty: the caption is read
};

struct LessonPart {
    enum Kind { Title, Page, Task, Show, Summary };
    Kind kind = Page;
    QString heading;
    QStringList lines;   // paragraphs; a bullet starts with "- "
    QString narration;   // of the page, or heard as a simulation starts
    int th = 0;          // task and show
    QString taskFile;
    QString taskText;    // the task's text (first line of its file)
    QList<LessonStep> steps;
};

struct LessonScript {
    QString title;
    QString topic;
    QList<LessonPart> parts;

    // Reads a lesson file; task files are looked up in tasksDir. On a fault
    // the result has no parts and *error says where.
    static LessonScript read(const QString& path, const QString& tasksDir, QString* error);
};
