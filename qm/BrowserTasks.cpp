// The task kinds worked in the simulated browser. Each check reads the
// browser's state against the keys of task.ini.
#include "FreeText.h"
#include "TaskKind.h"
#include "browser/BrowserTask.h"
#include "browser/SimulatedSites.h"

#include <QUrl>

namespace {
using Check = BrowserTask::Check;

bool sameAddress(const QString& a, const QString& b) { return normalizeAddress(a) == normalizeAddress(b); }

bool homePage(const BrowserState& s, const TaskDefinition& t)
{
    return sameAddress(s.settings.homePage, t.value(QStringLiteral("HomePage")));
}

bool historyDays(const BrowserState& s, const TaskDefinition& t)
{
    return s.settings.historyDays == t.intValue(QStringLiteral("Days"), -1);
}

const QList<Favorite>* folderItems(const BrowserState& s, const QString& folder)
{
    if (folder.isEmpty())
        return &s.favorites;
    for (const FavoriteFolder& f : s.folders)
        if (FreeText::same(f.name, folder))
            return &f.items;
    return nullptr;
}

bool favorite(const BrowserState& s, const TaskDefinition& t)
{
    const QList<Favorite>* items = folderItems(s, t.value(QStringLiteral("Folder")).trimmed());
    if (!items)
        return false;
    for (const Favorite& f : *items)
        if (FreeText::same(f.name, t.value(QStringLiteral("Name"))) && sameAddress(f.address, t.value(QStringLiteral("Address"))))
            return true;
    return false;
}

bool hasFavoriteNamed(const BrowserState& s, const QString& folder, const QString& name)
{
    const QList<Favorite>* items = folderItems(s, folder);
    if (!items)
        return false;
    for (const Favorite& f : *items)
        if (FreeText::same(f.name, name))
            return true;
    return false;
}

bool savedAs(const BrowserState& s, const TaskDefinition& t)
{
    const QString wanted = t.value(QStringLiteral("FileName")).trimmed();
    const QString folder = t.value(QStringLiteral("Folder")).trimmed();
    const QString type = t.value(QStringLiteral("Type")).trimmed();
    const QString keyword = t.value(QStringLiteral("Keyword")).trimmed();
    const QString address = keyword.isEmpty() ? t.value(QStringLiteral("Address")) : SimulatedSites::searchAddress(keyword);
    for (const SavedFile& f : s.savedFiles) {
        // A name given without extension matches whatever the chosen type added.
        const QString name = FreeText::normalized(f.name);
        const QString want = FreeText::normalized(wanted);
        const bool nameOk = name.compare(want, Qt::CaseInsensitive) == 0
            || (!want.contains(QLatin1Char('.')) && name.section(QLatin1Char('.'), 0, -2).compare(want, Qt::CaseInsensitive) == 0);
        if (nameOk && sameAddress(f.address, address) && (folder.isEmpty() || FreeText::same(f.folder, folder))
            && (type.isEmpty() || f.type == type))
            return true;
    }
    return false;
}

bool searched(const BrowserState& s, const TaskDefinition& t)
{
    // Following a result afterwards does not undo the search.
    const QString k = t.value(QStringLiteral("Keyword")).trimmed();
    if (k.isEmpty())
        return false;
    for (const QString& done : s.searches)
        if (FreeText::same(done, k))
            return true;
    return false;
}

// The site is open: its page, or for a site's front page any page of that site.
bool visiting(const BrowserState& s, const TaskDefinition& t)
{
    const QString wanted = normalizeAddress(t.value(QStringLiteral("Address")));
    if (wanted.isEmpty())
        return false;
    if (normalizeAddress(s.currentAddress) == wanted)
        return true;
    const QUrl want(wanted);
    const QUrl now(normalizeAddress(s.currentAddress));
    return want.path() == QLatin1String("/") && !want.hasQuery() && now.host() == want.host() && !now.host().isEmpty();
}

void add(const char* name, Check check)
{
    TaskKind k;
    k.name = QLatin1String(name);
    k.create = [check](const TaskDefinition& task, QWidget* parent) { return new BrowserTask(task, check, parent); };
    TaskKinds::add(k);
}
}  // namespace

void registerBrowserKinds()
{
    add("browser.homepage", homePage);
    add("browser.historydays", historyDays);
    add("browser.homepage.history",
        [](const BrowserState& s, const TaskDefinition& t) { return homePage(s, t) && historyDays(s, t); });
    add("browser.clearhistory", [](const BrowserState& s, const TaskDefinition&) { return s.historyCleared; });
    add("browser.deletefiles", [](const BrowserState& s, const TaskDefinition& t) {
        return s.filesDeleted && (t.intValue(QStringLiteral("Offline"), 0) == 0 || s.offlineDeleted);
    });
    add("browser.deletecookies", [](const BrowserState& s, const TaskDefinition&) { return s.cookiesDeleted; });
    add("browser.textsize", [](const BrowserState& s, const TaskDefinition& t) {
        return BrowserState::textSizeNames().value(s.textSize) == t.value(QStringLiteral("Size")).trimmed();
    });
    add("browser.statusbar", [](const BrowserState& s, const TaskDefinition& t) {
        return s.statusBarVisible == (t.intValue(QStringLiteral("Visible"), 1) != 0);
    });
    add("browser.visit", visiting);
    add("browser.favorite", favorite);
    add("browser.favfolder", [](const BrowserState& s, const TaskDefinition& t) {
        return folderItems(s, t.value(QStringLiteral("Folder")).trimmed()) != nullptr
            && !t.value(QStringLiteral("Folder")).trimmed().isEmpty();
    });
    add("browser.favdelete", [](const BrowserState& s, const TaskDefinition& t) {
        return !hasFavoriteNamed(s, t.value(QStringLiteral("Folder")).trimmed(), t.value(QStringLiteral("Name")).trimmed());
    });
    add("browser.favrename", [](const BrowserState& s, const TaskDefinition& t) {
        const QString folder = t.value(QStringLiteral("Folder")).trimmed();
        return !hasFavoriteNamed(s, folder, t.value(QStringLiteral("Name")).trimmed())
            && hasFavoriteNamed(s, folder, t.value(QStringLiteral("NewName")).trimmed());
    });
    add("browser.favmove", [](const BrowserState& s, const TaskDefinition& t) {
        const QString name = t.value(QStringLiteral("Name")).trimmed();
        const QString to = t.value(QStringLiteral("Folder")).trimmed();
        return hasFavoriteNamed(s, to, name) && !hasFavoriteNamed(s, t.value(QStringLiteral("From")).trimmed(), name);
    });
    add("browser.saveas", savedAs);
    add("browser.search", searched);
    add("browser.security", [](const BrowserState& s, const TaskDefinition& t) {
        const int level = BrowserState::securityLevelNames().indexOf(t.value(QStringLiteral("Level")).trimmed());
        return level >= 0 && s.settings.securityLevels.value(t.value(QStringLiteral("Zone")).trimmed(), -1) == level;
    });
    add("browser.privacy", [](const BrowserState& s, const TaskDefinition& t) {
        return BrowserState::privacyLevelNames().value(s.settings.privacyLevel) == t.value(QStringLiteral("Level")).trimmed();
    });
    add("browser.proxy", [](const BrowserState& s, const TaskDefinition& t) {
        return s.settings.proxyEnabled && s.settings.proxyAddress == t.value(QStringLiteral("Address")).trimmed()
            && s.settings.proxyPort == t.value(QStringLiteral("Port")).trimmed();
    });
    add("browser.advanced", [](const BrowserState& s, const TaskDefinition& t) {
        const QString option = t.value(QStringLiteral("Option")).trimmed();
        return s.settings.advanced.contains(option)
            && s.settings.advanced.value(option) == (t.intValue(QStringLiteral("Checked"), 1) != 0);
    });
}
