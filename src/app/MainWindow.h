#pragma once
#include "bank/Connection.h"
#include "bank/Query.h"
#include "practice/ChapterBrowser.h"
#include "ui/ModuleHost.h"
#include "ui/Pictures.h"

#include <QPointer>
#include <QWidget>

class ImageArea;
class ModuleForm;
class UpdateCheck;

// The main window (design form Tmain): a borderless frame whose background
// draws its title bar, six picture buttons that switch modules, and the module
// panel Panel3.
class MainWindow : public QWidget, public ModuleHost {
    Q_OBJECT
public:
    // ctbh: whether the practice player has a question program open.
    enum class QuestionState { Open = 0, None = 1 };

    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    int hotKeyId = 0;          // HotKeyId: identifier of the Alt+F4 hot key
    bool holdsAltF4 = false;   // the grab was granted (no window manager holds the key)
    int refusedCloses = 0;     // close requests refused because Alt+F4 asked for them
    int selectedButton = 0;    // anniu: 0 none, 1 study plan, 2 classroom, 3 guided practice, 5 mock exam, 7 guide
    bool hoverShown = false;   // anniu1: a module button shows its hover picture
    QuestionState questionState = QuestionState::None;   // ctbh
    PracticeMode mode = PracticeMode::NotYet;            // xs

    QWidget* Panel3 = nullptr;             // module panel
    QPointer<ChapterBrowser> chapterBrowser;   // sbsjx: the browser of the last guided-practice press

    // The button actions.
    void moduleButton(int n);        // 1, 2, 5, 7
    void guidedPractice();           // 3: a fresh chapter browser in chapter mode
    void wrongQuestionPractice();    // after a mock exam: a fresh browser of its wrong questions
    void updateButton();             // 在线升级
    // The version dialog over this window; the update button normal again after it.
    void showVersionDialog();
    UpdateCheck* updateCheck = nullptr;   // Timer1 and the online update check
    bool practiceShown() const { return bool(m_positionRewrite); }   // f6

    // ModuleHost
    QWidget* modulePanel() const override { return Panel3; }
    void showModule(ModuleForm* form) override;
    bool refuseWhileQuestionOpen() override;
    void setQuestionOpen(bool open) override { questionState = open ? QuestionState::Open : QuestionState::None; }
    void setPositionRewrite(std::function<void()> rewrite) override { m_positionRewrite = std::move(rewrite); }
    PracticeMode practiceMode() const override { return mode; }
    void setPracticeMode(PracticeMode m) override { mode = m; }
    void openGuidedPractice(const QString& chapter) override;
    void openWrongQuestionPractice() override { wrongQuestionPractice(); }
    QPoint windowOrigin() const override { return pos(); }

    ImageArea* button(int n) const;  // 1, 2, 3, 5, 7, 8

signals:
    void firstShown();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void firstShow();
    void showChapterBrowser(PracticeMode practice);
    bool closeFollowsAltF4() const;
    void startupPass();
    void buildControls();
    void hoverEnter(int n);
    void hoverLeave(int n);
    void exitArea();
    ModuleForm* moduleForm(int n) const;

    Connection m_connection;
    Query m_query{m_connection};
    bool m_firstShowDone = false;
    std::function<void()> m_positionRewrite;   // set while the practice player is shown (f6)
    ImageArea* imgTitle = nullptr;
    ImageArea* Image4 = nullptr;
    ImageArea* Image11 = nullptr;
    ImageArea* Image12 = nullptr;
};
