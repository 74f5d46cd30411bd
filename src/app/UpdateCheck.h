#pragma once
#include <QObject>
#include <QString>
#include <functional>

class QTimer;
class QWidget;

// The version texts of the last start-up check, shown by the version dialog:
// the newest version's (manifest) and the installed version's (record).
namespace VersionTexts {
inline QString latest;      // banben1
inline QString installed;   // banben2
}

// The online update check of the main window. The start-up check runs once,
// a second after the main window is first shown (Timer1): it fetches the
// manifest of this build's version into "tmp.ini" without holding up the
// window, and offers the version dialog when the manifest is newer, as soon as
// the learner is idle. The manual check (the 在线升级 button) compares the
// saved manifest with the installed-version record and says what it finds.
// Only a manifest with a release date (see manifestDate) offers an update: an
// answer that is none (a network's sign-in page, say) counts as a failed
// fetch, and without a saved one the manual check says it cannot tell.
class UpdateCheck : public QObject {
    Q_OBJECT
public:
    explicit UpdateCheck(QWidget* mainWindow);

    QTimer* Timer1 = nullptr;   // 1000 ms, one-shot, created stopped

    // What the main window provides.
    std::function<bool()> learnerIdle;                  // no question program open, no exam running
    std::function<void()> showVersionDialog;            // placed and shown modally
    std::function<void(const QString&)> showNotice;     // the notice box

    // Starts Timer1 the first time only.
    void startOnce();
    // The manual check after the main window's guard and pictures: connection,
    // dates, then the version dialog or "已经是最新版本!".
    void manualCheck();

    // --- the rules, also for tests ---
    static QString manifestAddress(const QString& baseAddress, const QString& fileVersion);
    static QString today();   // "yyyy-mm-dd", local date
    // The release date of a manifest: "Date" of section "File1" when it is
    // written yyyy-mm-dd and names a real day; empty when the text is no
    // manifest (empty, cut off, a web page, no such date).
    static QString manifestDate(const QByteArray& manifest);
    // The same for a saved manifest; empty also when there is no such file.
    static QString manifestDateOfFile(const QString& iniPath);
    // "Date" of section "File1", today when the file or key is missing.
    static QString releaseDate(const QString& iniPath);
    static QString versionText(const QString& iniPath);
    // Dates compare as texts, by code value.
    static bool isNewer(const QString& latestDate, const QString& installedDate);

signals:
    // The start-up check has ended: dialogShown when it offered the dialog.
    void startupCheckEnded(bool dialogShown);

private:
    void startupCheck();
    void manifestArrived(bool ok, const QByteArray& body);
    void offerWhenIdle();

    bool m_started = false;
};
