#include "bank/LearnerData.h"

#include "bank/BankError.h"
#include "bank/BankMerge.h"
#include "bank/Settings.h"
#include "platform/IniFile.h"
#include "platform/InstallDir.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>

namespace fs = std::filesystem;

namespace {
const QString kBank = QStringLiteral("data/qmzt.db");
// Which shipped bank the learner's bank was last made from.
const QString kMadeFrom = QStringLiteral("data/shipped.ini");

// $XDG_DATA_HOME/orvanta/ by the XDG base directory rules (a
// relative value is ignored), read from the environment itself so that the
// trainer and the question programs it starts agree.
QString dataHome()
{
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(base) + QStringLiteral("/orvanta/");
}

// A new package brings a new file: its size and time of change tell it apart.
QString identity(const QFileInfo& shipped)
{
    return QStringLiteral("%1:%2").arg(shipped.size()).arg(shipped.lastModified().toMSecsSinceEpoch());
}

fs::path native(const QString& path) { return fs::path(QFile::encodeName(path).toStdString()); }

void removeBank(const QString& path)
{
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(path + QLatin1String(suffix));
}

void makeOwnFolder(const QString& path)
{
    if (!QDir().mkpath(path))
        throw BankError(QStringLiteral("无法建立学员数据文件夹：%1").arg(QDir::toNativeSeparators(path)));
}
}  // namespace

bool LearnerData::portable() { return Settings::portableInstallation(); }

QString LearnerData::folder() { return portable() ? InstallDir::path() : dataHome(); }

QString LearnerData::file(const QString& relative) { return folder() + relative; }

QString LearnerData::bankPath() { return file(kBank); }

QString LearnerData::shippedBankPath() { return InstallDir::file(kBank); }

QString LearnerData::prepare()
{
    if (portable())
        return {};
    const QString home = dataHome();
    makeOwnFolder(home);
    // Nobody else's business: the learner's results and exams.
    QFile::setPermissions(home, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    makeOwnFolder(home + QStringLiteral("data"));

    const QString bank = home + kBank;
    const QFileInfo shipped(shippedBankPath());
    const bool hasBank = QFileInfo::exists(bank);
    if (!shipped.isFile()) {
        if (hasBank)
            return {};
        throw BankError(QStringLiteral("找不到题库文件：%1").arg(QDir::toNativeSeparators(shipped.filePath())));
    }
    IniFile madeFrom(home + kMadeFrom);
    const QString madeFromKey = QStringLiteral("Shipped");
    if (hasBank && madeFrom.readString(QStringLiteral("Bank"), madeFromKey) == identity(shipped))
        return {};

    // The new bank is made beside the learner's and takes its place in one step.
    const QString fresh = bank + QStringLiteral(".new");
    removeBank(fresh);
    if (!QFile::copy(shipped.filePath(), fresh)) {
        removeBank(fresh);
        throw BankError(QStringLiteral("无法复制题库到学员数据文件夹：%1").arg(QDir::toNativeSeparators(fresh)));
    }
    QFile::setPermissions(fresh, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    std::error_code ec;
    if (hasBank) {
        try {
            mergeLearnerBank(fresh, bank, Settings::bankPassword());
        } catch (const BankError& e) {
            removeBank(fresh);
            // The learner goes on with the bank as it is; the next start tries again.
            return QStringLiteral("新版本的题目未能并入您的题库，本次仍使用原有题库，您的学习记录没有改变。\n%1")
                .arg(e.message());
        }
        // A bank still open elsewhere (its write-ahead log in use) is not replaced.
        if (QFileInfo(bank + QStringLiteral("-wal")).size() > 0) {
            removeBank(fresh);
            return {};
        }
        // The learner's bank as it was before the merge stays beside it.
        const QString kept = bank + QStringLiteral(".bak");
        QFile::remove(kept);
        fs::create_hard_link(native(bank), native(kept), ec);
        ec.clear();
    }
    fs::rename(native(fresh), native(bank), ec);
    if (ec) {
        removeBank(fresh);
        throw BankError(QStringLiteral("无法把题库放入学员数据文件夹：%1").arg(QDir::toNativeSeparators(bank)));
    }
    QFile::remove(bank + QStringLiteral("-shm"));
    QFile::remove(bank + QStringLiteral("-wal"));
    madeFrom.writeString(QStringLiteral("Bank"), madeFromKey, identity(shipped));
    return {};
}
