#pragma once
#include "ui/Pictures.h"
#include "bank/Connection.h"
#include "bank/Query.h"

#include <QPointer>
#include <QWidget>

#include "practice/ChapterBrowser.h"
#include "practice/PracticePlayer.h"

class ImageArea;
class ModuleForm;

// The main window: a borderless frame whose background draws its title bar,
// six picture buttons that switch modules, and the module panel Panel3.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    int HotKeyId = 0;  // identifier of the Alt+F4 hot key
    int anniu = 0;     // selected button: 0 none, 1 study plan, 2 classroom, 3 guided practice, 5 mock exam, 7 guide
    int anniu1 = 0;    // 1 while a module button shows its hover picture
    int ctbh = 1;      // 0 while the practice player has a question program open
    int xs = 1;        // practice mode: 1 none yet, 2 chapter, 4 wrong questions, 8 wrong questions ended
    int f6 = 0;        // 1 while the practice player is shown

    QWidget* Panel3 = nullptr;       // module panel
    QPointer<ChapterBrowser> sbsjx;          // chapter browser of the last guided-practice press
    QPointer<PracticePlayer> sbs;              // practice player while it exists

    // The button actions, also used by other forms.
    void moduleButton(int n);        // 1, 2, 5, 7
    void guidedPractice();           // 3: a fresh chapter browser with xs = 2
    void updateButton();             // 在线升级
    // Shows the notice "请您关闭正在做的题!" and returns true while a question is open.
    bool refuseWhileQuestionOpen();
    void placeModule(ModuleForm* form);

    // Practice position row after the window has moved while the player is shown.
    void republishPracticePosition();

    ImageArea* button(int n) const;  // 1, 2, 3, 5, 7, 8

signals:
    void firstShown();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void firstShow();
    void startupPass();
    void buildControls();
    void hoverEnter(int n);
    void hoverLeave(int n);
    void exitArea();
    ModuleForm* moduleForm(int n) const;

    Connection m_connection;
    Query m_query{m_connection};
    bool m_firstShowDone = false;
    ImageArea* imgTitle = nullptr;
    ImageArea* Image4 = nullptr;
    ImageArea* Image11 = nullptr;
    ImageArea* Image12 = nullptr;
};
