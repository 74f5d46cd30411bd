/*
 * Serves the settings from an ini file in the installation folder, with one table that holds
 * section, key and default for each of them. Text settings go through one helper, while the time
 * limits are read as numbers and checked. No value is kept in memory here: a getter goes through a
 * fresh IniFile on every call. The same table fills a new settings file, so a written default and
 * a built-in one agree.
 */
#include "bank/Settings.h"

#include "platform/IniFile.h"
#include "platform/InstallDir.h"

#include <QFileInfo>

namespace {
struct Entry {
    const char* section;
    const char* key;
    const char* fallback;
};

// The one table of settings with their defaults.
constexpr Entry kPassword{"Bank", "Password", "mqvrdeknopfasuxbgw47"};
constexpr Entry kUpdate{"Update", "BaseAddress", "http://update.orvanta.cn/internet/"};
constexpr Entry kFlash{"Classroom", "FlashInstallerAddress", "http://www.orvanta.cn/download/install_flash_player_ax.exe"};
constexpr Entry kSite{"Vendor", "SiteAddress", "http://www.orvanta.cn/"};
constexpr Entry kNews{"Vendor", "NewsAddress", "http://www.orvanta.cn/news/trainer.html"};
constexpr Entry kChat{"Vendor", "ChatAddress", "http://www.orvanta.cn/kefu/"};
constexpr Entry kUpdateTimeout{"Update", "TimeoutSeconds", "10"};
constexpr Entry kOpenTimeout{"Host", "QuestionOpenTimeoutSeconds", "20"};
constexpr Entry kUpdateOverall{"Update", "OverallTimeoutSeconds", "3600"};
// The maker's update signing key (its private half is kept by the maker only).
constexpr Entry kUpdateKey{"Update", "PublicKey", "RWTQ0vhJzowLpxluz3vsCKhopY0MmXXx91VOeue5dBkx/30luJUjYnZy"};
constexpr Entry kPortable{"Install", "Portable", "0"};

QString read(const Entry& e)
{
    // The fallback is decoded as UTF-8, so a default may hold any text; section and key are taken
    // as Latin-1 and should stay plain ASCII.
    return IniFile(Settings::filePath())
        .readString(QString::fromLatin1(e.section), QString::fromLatin1(e.key), QString::fromUtf8(e.fallback));
}
}  // namespace

QString Settings::filePath() { return InstallDir::file(QStringLiteral("orvanta.ini")); }

QString Settings::bankPassword() { return read(kPassword); }
QString Settings::updateBaseAddress() { return read(kUpdate); }
QString Settings::flashInstallerAddress() { return read(kFlash); }
QString Settings::vendorSiteAddress() { return read(kSite); }
QString Settings::vendorNewsAddress() { return read(kNews); }
QString Settings::chatAddress() { return read(kChat); }

int Settings::questionOpenTimeoutSeconds()
{
    // The 20 here repeats the text "20" in the table, which serves the written file; change both
    // together. The same holds for the other two time limits.
    const int s = IniFile(filePath()).readInt(QString::fromLatin1(kOpenTimeout.section),
                                              QString::fromLatin1(kOpenTimeout.key), 20);
    // Zero or a negative number would leave no usable time limit, so 0 or -5 in the file also
    // gives 20.
    return s > 0 ? s : 20;
}

QString Settings::updatePublicKey() { return read(kUpdateKey).trimmed(); }

// Just "1", with or without blanks around it, means portable; "true", "yes" or "01" count as a
// shared installation.
bool Settings::portableInstallation() { return read(kPortable).trimmed() == QLatin1String("1"); }

int Settings::updateOverallTimeoutSeconds()
{
    const int s = IniFile(filePath()).readInt(QString::fromLatin1(kUpdateOverall.section),
                                              QString::fromLatin1(kUpdateOverall.key), 3600);
    return s > 0 ? s : 3600;
}

int Settings::updateTimeoutSeconds()
{
    const int s = IniFile(filePath()).readInt(QString::fromLatin1(kUpdateTimeout.section),
                                              QString::fromLatin1(kUpdateTimeout.key), 10);
    return s > 0 ? s : 10;
}

void Settings::writeDefaultsIfMissing(const QString& path)
{
    // An existing file is left untouched even when keys are missing from it; the getters then
    // supply those defaults on reading. A default changed here later therefore does not replace a
    // value that was already written.
    if (QFileInfo::exists(path))
        return;
    IniFile ini(path);
    // A new entry must be added to this list by hand. Left out, it would still be read with its
    // default but would not appear in a new file.
    for (const Entry& e : {kPassword, kUpdate, kUpdateTimeout, kUpdateOverall, kUpdateKey, kFlash, kSite, kNews, kChat,
                           kOpenTimeout, kPortable})
        ini.writeString(QString::fromLatin1(e.section), QString::fromLatin1(e.key), QString::fromUtf8(e.fallback));
}
