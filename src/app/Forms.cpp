/*
 * Creates the program's windows once and deletes them at the end, keeping them in shared pointers.
 * The main window comes first because ten dialogs take it as parent and are deleted with it. The
 * splash and the four module forms start without a parent and need separate care in destroyAll().
 */
#include "app/Forms.h"

#include "app/Application.h"
#include "app/CheckNetworkBox.h"
#include "app/ExitBox.h"
#include "app/LatestVersionBox.h"
#include "app/MainWindow.h"
#include "app/Splash.h"
#include "app/VersionDialog.h"
#include "content/Classroom.h"
#include "content/ExamDateDialog.h"
#include "content/ExamGuide.h"
#include "content/FlashPrompt.h"
#include "content/StudyPlan.h"
#include "exam/ExamCatalogue.h"
#include "exam/ExamineeInfo.h"
#include "exam/OperationTips.h"
#include "ui/NoticeBox.h"
#include "practice/QuestionChooser.h"

void Forms::createAll()
{
    // Each creation step reports its own errors.
    main = new MainWindow();
    jsct = new Splash();
    tcrj = new ExitBox(main);
    xxjh = new StudyPlan();
    szsj = new ExamDateDialog(main);
    wlkt = new Classroom();
    xzlxt = new QuestionChooser(main);
    tits = new NoticeBox(main);
    mnks = new ExamCatalogue();
    mnksksxx = new ExamineeInfo(main);
    kszn = new ExamGuide();
    bbts = new LatestVersionBox(main);
    banben = new VersionDialog(main);
    jcwl = new CheckNetworkBox(main);
    mnksczts = new OperationTips(main);
    tzts = new FlashPrompt(main);
}

void Forms::destroyAll()
{
    // Module forms live in the main window's panel once shown; delete the rest first.
    for (QWidget* w : std::initializer_list<QWidget*>{xxjh, wlkt, mnks, kszn})
        if (w && !w->parent())
            delete w;
    delete jsct;
    // Has to follow the loop, which reads parent() of the module forms; those placed in the main
    // window are gone after this.
    delete main;  // owns the dialogs and the placed module forms
    // With the pointers cleared, a second call finds nothing to delete.
    main = nullptr; jsct = nullptr; tcrj = nullptr; xxjh = nullptr; szsj = nullptr; wlkt = nullptr;
    xzlxt = nullptr; tits = nullptr; mnks = nullptr; mnksksxx = nullptr; kszn = nullptr; bbts = nullptr;
    banben = nullptr; jcwl = nullptr; mnksczts = nullptr; tzts = nullptr;
}
