#pragma once

// The long-lived forms, created once at start in a fixed order.
class MainWindow;
class Splash;
class ExitBox;
class StudyPlan;
class ExamDateDialog;
class Classroom;
class QuestionChooser;
class NoticeBox;
class ExamCatalogue;
class ExamineeInfo;
class ExamGuide;
class LatestVersionBox;
class VersionDialog;
class CheckNetworkBox;
class OperationTips;
class FlashPrompt;

namespace Forms {
inline MainWindow* main = nullptr;
inline Splash* jsct = nullptr;
inline ExitBox* tcrj = nullptr;
inline StudyPlan* xxjh = nullptr;
inline ExamDateDialog* szsj = nullptr;
inline Classroom* wlkt = nullptr;
inline QuestionChooser* xzlxt = nullptr;
inline NoticeBox* tits = nullptr;
inline ExamCatalogue* mnks = nullptr;
inline ExamineeInfo* mnksksxx = nullptr;
inline ExamGuide* kszn = nullptr;
inline LatestVersionBox* bbts = nullptr;
inline VersionDialog* banben = nullptr;
inline CheckNetworkBox* jcwl = nullptr;
inline OperationTips* mnksczts = nullptr;
inline FlashPrompt* tzts = nullptr;

// Creates every long-lived form in its order (the main window first).
void createAll();
// Disposes of them again (tests; the program ends with the process).
void destroyAll();
}
