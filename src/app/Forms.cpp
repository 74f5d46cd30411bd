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
#include "exam/ExamResult.h"
#include "exam/ExamineeInfo.h"
#include "exam/OperationTips.h"
#include "practice/NoticeBox.h"
#include "practice/QuestionChooser.h"

void Forms::createAll()
{
    // Each creation step reports its own errors; the same one is told once.
    const OrvantaApplication::HeldErrors once;
    main = new Tmain();
    jsct = new Tjsct();
    tcrj = new Ttcrj(main);
    xxjh = new Txxjh();
    szsj = new Tszsj(main);
    wlkt = new Twlkt();
    xzlxt = new Txzlxt(main);
    tits = new Ttits(main);
    mnks = new Tmnks();
    mnksksxx = new Tmnksksxx(main);
    kszn = new Tkszn();
    bbts = new Tbbts(main);
    banben = new Tbanben(main);
    jcwl = new Tjcwl(main);
    mnksts4 = new Tmnksts4(main);
    mnksczts = new Tmnksczts(main);
    tzts = new TTzts(main);
}

void Forms::destroyAll()
{
    // Module forms live in the main window's panel once shown; delete the rest first.
    for (QWidget* w : std::initializer_list<QWidget*>{xxjh, wlkt, mnks, kszn})
        if (w && !w->parent())
            delete w;
    delete jsct;
    delete main;  // owns the dialogs and the placed module forms
    main = nullptr; jsct = nullptr; tcrj = nullptr; xxjh = nullptr; szsj = nullptr; wlkt = nullptr;
    xzlxt = nullptr; tits = nullptr; mnks = nullptr; mnksksxx = nullptr; kszn = nullptr; bbts = nullptr;
    banben = nullptr; jcwl = nullptr; mnksts4 = nullptr; mnksczts = nullptr; tzts = nullptr;
}
