#include "app/UpdateCheck.h"

#include "bank/LearnerData.h"
#include "bank/Settings.h"
#include "platform/FileVersion.h"
#include "platform/HttpGet.h"
#include "platform/IniFile.h"
#include "platform/InstallDir.h"
#include "platform/NetworkState.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTimer>
#include <QWidget>

namespace {
const QString kSection = QStringLiteral("File1");
const QString kManifest = QStringLiteral("tmp.ini");
const QString kRecord = QStringLiteral("predate.ini");
const QString kNoManifest = QStringLiteral("暂时无法获取升级信息，请稍后再试。");
constexpr qint64 kManifestMaxBytes = 64 * 1024;   // a few lines of INI
constexpr int kIdlePollMs = 1000;
}  // namespace

UpdateCheck::UpdateCheck(QWidget* mainWindow) : QObject(mainWindow)
{
    setObjectName(QStringLiteral("updateCheck"));
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &UpdateCheck::startupCheck);
}

QString UpdateCheck::manifestAddress(const QString& baseAddress, const QString& fileVersion)
{
    return baseAddress + fileVersion + QStringLiteral("/tmp.txt");
}

QString UpdateCheck::today() { return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")); }

QString UpdateCheck::manifestDate(const QByteArray& manifest)
{
    const QString date = IniFile::ofContents(manifest).readString(kSection, QStringLiteral("Date"));
    static const QRegularExpression form(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}$"));
    if (!form.match(date).hasMatch() || !QDate::fromString(date, QStringLiteral("yyyy-MM-dd")).isValid())
        return {};
    return date;
}

QString UpdateCheck::manifestDateOfFile(const QString& iniPath)
{
    QFile f(iniPath);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return manifestDate(f.read(kManifestMaxBytes));
}

QString UpdateCheck::releaseDate(const QString& iniPath)
{
    return IniFile(iniPath).readString(kSection, QStringLiteral("Date"), today());
}

QString UpdateCheck::versionText(const QString& iniPath)
{
    return IniFile(iniPath).readString(kSection, QStringLiteral("banben"));
}

bool UpdateCheck::isNewer(const QString& latestDate, const QString& installedDate)
{
    return QString::compare(latestDate, installedDate, Qt::CaseSensitive) > 0;
}

void UpdateCheck::startOnce()
{
    if (m_started)
        return;
    m_started = true;
    Timer1->start();
}

void UpdateCheck::startupCheck()
{
    Timer1->stop();
    try {
        const QString address = manifestAddress(Settings::updateBaseAddress(), platform::ownFileVersion());
        // The window goes on while the manifest comes; the answer arrives later.
        platform::httpGet(address, {Settings::updateTimeoutSeconds() * 1000, kManifestMaxBytes}, this,
                          [this](bool ok, const QByteArray& body) { manifestArrived(ok, body); });
    } catch (...) {
        emit startupCheckEnded(false);
    }
}

void UpdateCheck::manifestArrived(bool ok, const QByteArray& body)
{
    // Silent throughout: no message and no dialog for anything that fails.
    bool newer = false;
    try {
        // An answer without a release date is no manifest: a failed fetch.
        const QString latestDate = ok ? manifestDate(body) : QString();
        ok = !latestDate.isEmpty();
        if (ok) {
            // Replaced only by a complete copy: a failure keeps the earlier one.
            QSaveFile saved(LearnerData::file(kManifest));
            ok = saved.open(QIODevice::WriteOnly) && saved.write(body) == body.size() && saved.commit();
        }
        if (ok) {
            const QString manifest = LearnerData::file(kManifest);
            const QString record = InstallDir::file(kRecord);
            VersionTexts::latest = versionText(manifest);
            VersionTexts::installed = versionText(record);
            newer = isNewer(latestDate, releaseDate(record));
        }
    } catch (...) {
        newer = false;
    }
    if (!newer) {
        emit startupCheckEnded(false);
        return;
    }
    offerWhenIdle();
}

void UpdateCheck::offerWhenIdle()
{
    // Not over a question being worked or an exam being sat: the dialog waits
    // until the learner is back at a module.
    if (learnerIdle && !learnerIdle()) {
        QTimer::singleShot(kIdlePollMs, this, &UpdateCheck::offerWhenIdle);
        return;
    }
    emit startupCheckEnded(true);
    if (showVersionDialog)
        showVersionDialog();
}

void UpdateCheck::manualCheck()
{
    if (!platform::network().connected()) {
        showNotice(QStringLiteral("请检查网络连接!"));
        return;
    }
    // Nothing is fetched here: the manifest is the one a start-up check saved.
    const QString manifest = LearnerData::file(kManifest);
    const QString record = InstallDir::file(kRecord);
    const QString latestDate = manifestDateOfFile(manifest);
    if (latestDate.isEmpty()) {
        // Never fetched, or no release date in it: nothing to offer.
        showNotice(kNoManifest);
        return;
    }
    if (!isNewer(latestDate, releaseDate(record))) {
        showNotice(QStringLiteral("已经是最新版本!"));
        return;
    }
    // The texts of the manifest compared, also when this run's start-up
    // check could not fetch it and it stems from an earlier run.
    VersionTexts::latest = versionText(manifest);
    VersionTexts::installed = versionText(record);
    showVersionDialog();
}
