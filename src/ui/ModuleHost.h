#pragma once
#include <QPoint>
#include <QString>
#include <functional>

class ModuleForm;
class QWidget;

// What a module may ask of the main window: show a module form in its panel,
// the guard while a question program is open, the practice position rewrite
// after the window has moved, and how guided practice was entered.
class ModuleHost {
public:
    // How guided practice was entered (xs); the values are the design's.
    enum class PracticeMode { NotYet = 1, Chapters = 2, WrongQuestions = 4, WrongQuestionsEnded = 8 };

    // The main window, or nullptr while there is none.
    static ModuleHost* instance();

    virtual QWidget* modulePanel() const = 0;           // Panel3
    virtual void showModule(ModuleForm* form) = 0;      // placed in the panel and raised
    // Shows "请您关闭正在做的题!" and returns true while a question is open.
    virtual bool refuseWhileQuestionOpen() = 0;
    virtual void setQuestionOpen(bool open) = 0;        // ctbh 0 while open
    // While a rewrite is set (f6 = 1), every move of the main window ends
    // with it; an empty one clears it (f6 = 0).
    virtual void setPositionRewrite(std::function<void()> rewrite) = 0;
    virtual PracticeMode practiceMode() const = 0;
    virtual void setPracticeMode(PracticeMode mode) = 0;
    // As 手把手教学 does; then the chapter of that title is selected when
    // the browser lists one (an empty title: the first chapter, as always).
    virtual void openGuidedPractice(const QString& chapter) = 0;
    // After a mock exam: a browser that is shown is closed, and a fresh one
    // lists the exam's wrong questions (xs = 4).
    virtual void openWrongQuestionPractice() = 0;
    virtual QPoint windowOrigin() const = 0;            // the main window's top-left on the screen

protected:
    ModuleHost();
    virtual ~ModuleHost();
};
