// The task kinds worked in the simulated browser. Each check reads the
// browser's state against the keys of task.ini; a task whose text names a way
// (Way=...) is done only when the result came about that way.
#include "FreeText.h"
#include "TaskKind.h"
#include "browser/BrowserTask.h"
#include "browser/SimulatedSites.h"

#include <QRegularExpression>
#include <QUrl>

namespace {
using Check = BrowserTask::Check;

bool sameAddress(const QString& a, const QString& b) { return normalizeAddress(a) == normalizeAddress(b); }

// Also serves as one half of browser.homepage.history.
bool homePage(const BrowserState& s, const TaskDefinition& t)
{
    return sameAddress(s.settings.homePage, t.value(QStringLiteral("HomePage"))) && t.wayMatches(s.settings.homePageWay);
}

bool historyDays(const BrowserState& s, const TaskDefinition& t)
{
    // A task without Days asks for -1 rather than for 0, which could be a real setting.
    return s.settings.historyDays == t.intValue(QStringLiteral("Days"), -1);
}

// Finds the list a task's Folder means: an empty name is the top level, a null result means that
// no such folder exists. The pointer leads into s and is good only as long as s is unchanged.
// Callers also use the null to tell whether a folder is there.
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
    // One and the same favourite must have the name, the address and the way; matches spread over
    // several do not count.
    for (const Favorite& f : *items)
        if (FreeText::same(f.name, t.value(QStringLiteral("Name"))) && sameAddress(f.address, t.value(QStringLiteral("Address")))
            && t.wayMatches(f.way))
            return true;
    return false;
}

// Gives the folder itself, for callers that need its way. Unlike folderItems it does not take an
// empty name for the top level.
const FavoriteFolder* findFolder(const BrowserState& s, const QString& name)
{
    for (const FavoriteFolder& f : s.folders)
        if (FreeText::same(f.name, name))
            return &f;
    return nullptr;
}

// Also false when the folder itself is missing, so the negated uses in browser.favdelete,
// browser.favrename and browser.favmove count a missing folder as one without the favourite.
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

// A name given without extension matches whatever the chosen type added.
bool sameFileName(const QString& have, const QString& wanted)
{
    const QString name = FreeText::normalized(have);
    const QString want = FreeText::normalized(wanted);
    // section(0, -2) is everything before the last dot: "report.htm" gives "report" and so matches
    // a wanted "report", and "a.b.htm" gives "a.b". A wanted name that has a dot itself must match
    // as a whole, so "report.txt" does not accept "report.htm".
    return name.compare(want, Qt::CaseInsensitive) == 0
        || (!want.contains(QLatin1Char('.')) && name.section(QLatin1Char('.'), 0, -2).compare(want, Qt::CaseInsensitive) == 0);
}

// Looks first at the saved files, then, if the task names no Type, at the finished downloads,
// which are compared without a type. In both lists a single entry must meet all conditions, and an
// empty Folder accepts any folder.
bool savedAs(const BrowserState& s, const TaskDefinition& t)
{
    const QString wanted = t.value(QStringLiteral("FileName")).trimmed();
    const QString folder = t.value(QStringLiteral("Folder")).trimmed();
    const QString type = t.value(QStringLiteral("Type")).trimmed();
    const QString keyword = t.value(QStringLiteral("Keyword")).trimmed();
    // With a Keyword the page to be saved is that search's result page, and Address is not read.
    const QString address = keyword.isEmpty() ? t.value(QStringLiteral("Address")) : SimulatedSites::searchAddress(keyword);
    for (const SavedFile& f : s.savedFiles) {
        if (sameFileName(f.name, wanted) && sameAddress(f.address, address) && (folder.isEmpty() || FreeText::same(f.folder, folder))
            && (type.isEmpty() || f.type == type) && t.wayMatches(f.way))
            return true;
    }
    // A file behind a link may as well have come through the download dialog.
    if (type.isEmpty())
        for (const Download& d : s.downloads)
            if (d.status == QStringLiteral("已完成") && sameFileName(d.name, wanted) && sameAddress(d.source, address)
                && (folder.isEmpty() || FreeText::same(d.folder, folder)) && t.wayMatches(d.way))
                return true;
    return false;
}

// Returns the form in which two queries are compared, not a verdict, so both sides must pass
// through it. A query typed as “A  B” SITE：x becomes "a b" site:x.
QString sameQuery(const QString& q)
{
    // Blanks between words count once; Chinese quotes and colons equal the ASCII ones.
    QString n = q.simplified();
    n.replace(QChar(0x201C), QLatin1Char('"')).replace(QChar(0x201D), QLatin1Char('"')).replace(QChar(0xFF1A), QLatin1Char(':'));
    return n.toLower();
}

bool searched(const BrowserState& s, const TaskDefinition& t)
{
    // Following a result afterwards does not undo the search.
    const QString k = sameQuery(t.value(QStringLiteral("Keyword")));
    // A task without a keyword must not be met by an empty query in the log.
    if (k.isEmpty())
        return false;
    const QString type = t.value(QStringLiteral("Type"), QStringLiteral("网页")).trimmed();
    const int page = t.intValue(QStringLiteral("Page"), 1);
    // The log keeps earlier searches, so any entry may satisfy the task, but query, type, page and
    // way must come from the same one.
    for (const SearchDone& done : s.searchLog)
        if (sameQuery(done.query) == k && done.type == type && done.page == page && t.wayMatches(done.way))
            return true;
    return false;
}

// Compares as numbers when both sides are numbers, so "08" equals "8" and "1.0" equals "1";
// otherwise, as with an empty value, as free text.
bool sameValue(const QString& have, const QString& want)
{
    bool a = false, b = false;
    const double x = have.toDouble(&a), y = want.toDouble(&b);
    // qFuzzyCompare tolerates a relative difference, which shrinks to nothing near zero. Adding 1
    // to both sides lets 0 and a rounding remainder such as 1e-14 count as equal.
    if (a && b)
        return qFuzzyCompare(x + 1, y + 1);
    return FreeText::same(have, want);
}

// Up to three pairs Key/Value, Key2/Value2, Key3/Value3: every named option holds its value.
bool setting(const BrowserState& s, const TaskDefinition& t)
{
    // Stays false when the task names no key at all, so an empty task is not reported as done.
    bool any = false;
    for (const QString suffix : {QString(), QStringLiteral("2"), QStringLiteral("3")}) {
        const QString key = t.value(QStringLiteral("Key") + suffix).trimmed();
        // A gap is allowed: Key3 is still checked when Key2 is missing.
        if (key.isEmpty())
            continue;
        any = true;
        // An option known neither to the settings nor to the view fails at once, before its value
        // is compared.
        if (!s.settings.options.contains(key) && !s.view.contains(key))
            return false;
        // The way is looked up for each option, so with several pairs every one must have been set
        // in the way the task names.
        if (!sameValue(s.value(key), t.value(QStringLiteral("Value") + suffix).trimmed()) || !t.wayMatches(s.settingWays.value(key)))
            return false;
    }
    return any;
}

bool sameEntry(const QString& have, const QString& want)
{
    // A dot without a blank or an opening bracket marks the wanted entry as an address: "a.b" is
    // compared as one, "Version 1.5" as free text. Only the wanted side decides, so the entry in
    // the list is treated alike.
    if (want.contains(QLatin1Char('.')) && !want.contains(QLatin1Char(' ')) && !want.contains(QLatin1Char('(')))
        return normalizeAddress(have).compare(normalizeAddress(want), Qt::CaseInsensitive) == 0;
    return FreeText::same(have, want);
}

// An entry is (Present=1) or is not (Present=0) in a list option; First=1: it heads the list.
bool listed(const BrowserState& s, const TaskDefinition& t)
{
    const QString key = t.value(QStringLiteral("List")).trimmed();
    const QString want = t.value(QStringLiteral("Item")).trimmed();
    // Without this a task lacking List or Item would pass with Present=0, as nothing would be
    // found.
    if (key.isEmpty() || want.isEmpty())
        return false;
    const QString raw = s.value(key);
    // The option holds its list as one text, split at line breaks and semicolons: "a;b\nc" gives
    // three entries. Empty parts are dropped, so a leading semicolon does not push the first entry
    // from position 0.
    const QStringList items = raw.isEmpty() ? QStringList() : raw.split(QRegularExpression(QStringLiteral("[\n;]")), Qt::SkipEmptyParts);
    int at = -1;
    for (int i = 0; i < items.size() && at < 0; ++i)
        if (sameEntry(items.at(i).trimmed(), want))
            at = i;
    // Tested before First, which therefore has no effect when Present=0.
    if (t.intValue(QStringLiteral("Present"), 1) == 0)
        return at < 0;
    if (t.intValue(QStringLiteral("First"), 0) != 0)
        return at == 0;
    return at >= 0;
}

bool printed(const BrowserState& s, const TaskDefinition& t)
{
    const QString address = t.value(QStringLiteral("Address")).trimmed();
    const QString printer = t.value(QStringLiteral("Printer")).trimmed();
    const QString range = t.value(QStringLiteral("Range")).trimmed();
    const QString pages = t.value(QStringLiteral("Pages")).trimmed();
    // The other keys accept anything when left out, but copies are always compared: a job of two
    // copies does not fit a task that is silent about them.
    const int copies = t.intValue(QStringLiteral("Copies"), 1);
    for (const PrintJob& j : s.printJobs)
        if ((address.isEmpty() || sameAddress(j.address, address)) && (printer.isEmpty() || j.printer == printer)
            && (range.isEmpty() || j.range == range) && (pages.isEmpty() || j.pages == pages) && j.copies == copies
            && t.wayMatches(j.way))
            return true;
    return false;
}

// File is compared with the file name in the download's source address, Name with the name it was
// stored under, so a task can ask for a renamed download. One download must meet every condition.
bool downloaded(const BrowserState& s, const TaskDefinition& t)
{
    const QString file = t.value(QStringLiteral("File")).trimmed();
    const QString folder = t.value(QStringLiteral("Folder")).trimmed();
    const QString name = t.value(QStringLiteral("Name")).trimmed();
    // Finished unless the task asks for another state.
    const QString status = t.value(QStringLiteral("Status"), QStringLiteral("已完成")).trimmed();
    for (const Download& d : s.downloads)
        if (SimulatedSites::fileName(d.source).compare(file, Qt::CaseInsensitive) == 0 && d.status == status
            && (folder.isEmpty() || d.folder == folder) && (name.isEmpty() || FreeText::same(d.name, name)) && t.wayMatches(d.way))
            return true;
    return false;
}

// Path: ftp://host/folder/name (a folder ends in "/"); Exists 1 or 0.
bool ftpEntry(const BrowserState& s, const TaskDefinition& t)
{
    // A Path ending in "/pub/new/" is cut into the parent, up to and including "/pub/", and the
    // entry "new/". Folder entries keep their closing slash in ftpFolders, so it is taken off to
    // find the cut and put back afterwards; a file "new" and a folder "new/" stay distinct.
    QString path = t.value(QStringLiteral("Path")).trimmed();
    const bool folder = path.endsWith(QLatin1Char('/'));
    if (folder)
        path.chop(1);
    const int cut = path.lastIndexOf(QLatin1Char('/'));
    if (cut < 0)
        return false;
    const QString parent = path.left(cut + 1);
    const QString entry = path.mid(cut + 1) + (folder ? QStringLiteral("/") : QString());
    // An unknown parent fails even with Exists=0, so a wrong path does not pass for a deleted
    // entry.
    if (!s.ftpFolders.contains(parent))
        return false;
    const bool there = s.ftpFolders.value(parent).contains(entry);
    // The way is tested only for an entry that is there; one that is gone is judged by its absence
    // alone.
    if (there && !t.wayMatches(s.ftpWays.value(parent + entry)))
        return false;
    return t.intValue(QStringLiteral("Exists"), 1) != 0 ? there : !there;
}

// Brings a path into the form for comparison: "D:/Docs/A.txt" becomes "d:\docs\a.txt". Both sides
// must pass through it.
QString samePath(const QString& p) { return QString(p).trimmed().replace(QLatin1Char('/'), QLatin1Char('\\')).toLower(); }

// The site is open: its page, or for a site's front page any page of that site.
// A way names how the page was opened, or for an FTP site how the learner logged in.
bool visiting(const BrowserState& s, const TaskDefinition& t)
{
    const QString wanted = normalizeAddress(t.value(QStringLiteral("Address")));
    if (wanted.isEmpty())
        return false;
    // The task's own way decides which record is read: the login recorded for the wanted host, or
    // the way the current page was opened.
    const bool byLogin = t.way().startsWith(QLatin1String("ftp-login"));
    if (!t.wayMatches(byLogin ? s.ftpLoginWays.value(QUrl(wanted).host()) : s.pageWay))
        return false;
    if (normalizeAddress(s.currentAddress) == wanted)
        return true;
    const QUrl want(wanted);
    const QUrl now(normalizeAddress(s.currentAddress));
    // Only a wanted address with the path "/" and no query accepts other pages of its host; a
    // deeper address had to match exactly above. The last test keeps two addresses without a host
    // from counting as the same site.
    return want.path() == QLatin1String("/") && !want.hasQuery() && now.host() == want.host() && !now.host().isEmpty();
}

// Wraps a check into a task kind. The lambda copies check because it runs later, when a task is
// created, long after this parameter is gone.
void add(const char* name, Check check, const QStringList& ways = {})
{
    TaskKind k;
    k.name = QLatin1String(name);
    k.create = [check](const TaskDefinition& task, QWidget* parent) { return new BrowserTask(task, check, parent); };
    k.ways = ways;
    TaskKinds::add(k);
}

// How a page comes to be shown (BrowserState::pageWay).
const QStringList& navigationWays()
{
    // Built once and shared by the visit, search and download kinds, so a name added here reaches
    // all three. General names such as "address" stand beside narrower ones such as
    // "address:enter".
    static const QStringList ways = {
        QStringLiteral("address"), QStringLiteral("address:enter"), QStringLiteral("address:go"), QStringLiteral("address:list"),
        QStringLiteral("menu:File/Open"), QStringLiteral("key:Ctrl+O"), QStringLiteral("link"), QStringLiteral("link:menu"),
        QStringLiteral("favorites"), QStringLiteral("favorites:menu"), QStringLiteral("favorites:bar"), QStringLiteral("favorites:links"),
        QStringLiteral("history"), QStringLiteral("history:bar"), QStringLiteral("history:menu"), QStringLiteral("button:Back"),
        QStringLiteral("button:Forward"), QStringLiteral("button:Home"), QStringLiteral("menu:View/Go/Back"),
        QStringLiteral("menu:View/Go/Forward"), QStringLiteral("menu:View/Go/Home"), QStringLiteral("key:Alt+Left"),
        QStringLiteral("key:Alt+Right"), QStringLiteral("key:Alt+Home"), QStringLiteral("search:bar"), QStringLiteral("ftp")};
    return ways;
}
}  // namespace

// Pairs each kind's name with its check and, where there are any, the names of its ways. The
// checks capture nothing and keep no state, so they can be asked again at any time and answer from
// the browser's state and the task alone.
void registerBrowserKinds()
{
    add("browser.homepage", homePage,
        {QStringLiteral("button:UseCurrent"), QStringLiteral("button:UseDefault"), QStringLiteral("button:UseBlank"), QStringLiteral("typed")});
    add("browser.historydays", historyDays);
    add("browser.homepage.history",
        [](const BrowserState& s, const TaskDefinition& t) { return homePage(s, t) && historyDays(s, t); });
    add("browser.clearhistory", [](const BrowserState& s, const TaskDefinition&) { return s.historyCleared; });
    add("browser.deletefiles", [](const BrowserState& s, const TaskDefinition& t) {
        // A task with Offline set to anything but 0 also needs the offline content deleted.
        return s.filesDeleted && (t.intValue(QStringLiteral("Offline"), 0) == 0 || s.offlineDeleted);
    });
    add("browser.deletecookies", [](const BrowserState& s, const TaskDefinition&) { return s.cookiesDeleted; });
    add("browser.textsize", [](const BrowserState& s, const TaskDefinition& t) {
        return BrowserState::textSizeNames().value(s.textSize) == t.value(QStringLiteral("Size")).trimmed();
    });
    add("browser.statusbar", [](const BrowserState& s, const TaskDefinition& t) {
        // Comparing the two truth values covers both directions: Visible=0 wants the bar hidden,
        // and a missing key wants it shown.
        return s.statusBarVisible == (t.intValue(QStringLiteral("Visible"), 1) != 0);
    });
    add("browser.visit", visiting, navigationWays() + QStringList{QStringLiteral("ftp-login:address"), QStringLiteral("ftp-login:dialog")});
    add("browser.favorite", favorite,
        {QStringLiteral("menu:Favorites/Add"), QStringLiteral("key:Ctrl+D"), QStringLiteral("context:AddFavorite"), QStringLiteral("bar:Add")});
    const QStringList folderWays = {QStringLiteral("organize"), QStringLiteral("add-favorite")};
    add("browser.favfolder", [](const BrowserState& s, const TaskDefinition& t) {
        // Present=0: the folder is gone; Old: the folder it was renamed from is gone.
        const QString folder = t.value(QStringLiteral("Folder")).trimmed();
        const QString old = t.value(QStringLiteral("Old")).trimmed();
        // folderItems takes an empty name for the top level, which would look like a folder that
        // exists.
        if (folder.isEmpty())
            return false;
        const bool there = folderItems(s, folder) != nullptr;
        // At least one other folder must be left, so an empty folder list does not pass for the
        // deletion of this one.
        if (t.intValue(QStringLiteral("Present"), 1) == 0)
            return !there && !s.folders.isEmpty();
        // findFolder cannot return null here: folder is not empty and folderItems has just found
        // it with the same comparison. The order of the conditions matters for that.
        return there && (old.isEmpty() || folderItems(s, old) == nullptr) && t.wayMatches(findFolder(s, folder)->way);
    }, folderWays);
    add("browser.favdelete", [](const BrowserState& s, const TaskDefinition& t) {
        return !hasFavoriteNamed(s, t.value(QStringLiteral("Folder")).trimmed(), t.value(QStringLiteral("Name")).trimmed());
    });
    add("browser.favrename", [](const BrowserState& s, const TaskDefinition& t) {
        const QString folder = t.value(QStringLiteral("Folder")).trimmed();
        // Both names are looked up in the same folder, so adding a second favourite under the new
        // name while keeping the old one is not enough.
        return !hasFavoriteNamed(s, folder, t.value(QStringLiteral("Name")).trimmed())
            && hasFavoriteNamed(s, folder, t.value(QStringLiteral("NewName")).trimmed());
    });
    // A way names where the folder moved to was created.
    add("browser.favmove", [](const BrowserState& s, const TaskDefinition& t) {
        const QString name = t.value(QStringLiteral("Name")).trimmed();
        const QString to = t.value(QStringLiteral("Folder")).trimmed();
        const FavoriteFolder* folder = findFolder(s, to);
        // A copy left in From fails the task; an empty From means the top level. folder is null
        // when the target is the top level, and the way is then an empty text.
        return hasFavoriteNamed(s, to, name) && !hasFavoriteNamed(s, t.value(QStringLiteral("From")).trimmed(), name)
            && t.wayMatches(folder ? folder->way : QString());
    }, folderWays);
    add("browser.saveas", savedAs,
        {QStringLiteral("menu:File/SaveAs"), QStringLiteral("key:Ctrl+S"), QStringLiteral("context:SaveTarget"), QStringLiteral("context:SavePicture")});
    add("browser.search", searched, navigationWays());
    add("browser.security", [](const BrowserState& s, const TaskDefinition& t) {
        const int level = BrowserState::securityLevelNames().indexOf(t.value(QStringLiteral("Level")).trimmed());
        // An unknown level name gives -1, and so does a zone without an entry; without the first
        // test the two would match.
        return level >= 0 && s.settings.securityLevels.value(t.value(QStringLiteral("Zone")).trimmed(), -1) == level;
    });
    add("browser.privacy", [](const BrowserState& s, const TaskDefinition& t) {
        return BrowserState::privacyLevelNames().value(s.settings.privacyLevel) == t.value(QStringLiteral("Level")).trimmed();
    });
    add("browser.proxy", [](const BrowserState& s, const TaskDefinition& t) {
        const QMap<QString, QString>& o = s.settings.options;
        // The proxy must be switched on as well; a correct address and port alone do not count.
        // Both are compared as exact text.
        return o.value(QStringLiteral("局域网/使用代理服务器")) == QLatin1String("1")
            && o.value(QStringLiteral("局域网/代理地址")) == t.value(QStringLiteral("Address")).trimmed()
            && o.value(QStringLiteral("局域网/代理端口")) == t.value(QStringLiteral("Port")).trimmed();
    });
    add("browser.setting", setting, {QStringLiteral("preview"), QStringLiteral("menu:File/PageSetup")});
    add("browser.listed", listed);
    add("browser.historydelete", [](const BrowserState& s, const TaskDefinition& t) {
        // Only that entry is gone: clearing the whole history is not the answer.
        const QString gone = normalizeAddress(t.value(QStringLiteral("Address")));
        // At least two entries must remain, which also rules out a history emptied one by one.
        if (s.historyCleared || s.history.size() < 2)
            return false;
        for (const HistoryEntry& h : s.history)
            if (normalizeAddress(h.address) == gone)
                return false;
        // The deletions are keyed by address as it was recorded, so each key is normalised before
        // it is compared.
        for (auto it = s.historyDeleteWays.cbegin(); it != s.historyDeleteWays.cend(); ++it)
            if (normalizeAddress(it.key()) == gone)
                return t.wayMatches(it.value());
        // The entry is absent but no deletion of it is on record: enough only for a task that
        // names no way.
        return t.way().isEmpty();
    }, {QStringLiteral("context:Delete"), QStringLiteral("key:Delete")});
    add("browser.print", printed,
        {QStringLiteral("menu:File/Print"), QStringLiteral("key:Ctrl+P"), QStringLiteral("button:Print"), QStringLiteral("context:Print"),
         QStringLiteral("preview")});
    add("browser.download", downloaded,
        navigationWays() + QStringList{QStringLiteral("manager"), QStringLiteral("context:SaveTarget"), QStringLiteral("ftp:copy")});
    add("browser.ftp", ftpEntry, {QStringLiteral("key:F2"), QStringLiteral("context:Rename")});
    add("browser.transfer", [](const BrowserState& s, const TaskDefinition& t) {
        const QString action = t.value(QStringLiteral("Action")).trimmed();
        const QString file = samePath(t.value(QStringLiteral("File")));
        const QString folder = t.value(QStringLiteral("Folder")).trimmed();
        for (const QString& done : s.transfers) {
            // A transfer is recorded as "action|folder|file"; an entry with another number of
            // parts is passed over.
            const QStringList parts = done.split(QLatin1Char('|'));
            // The file is compared through samePath, the folder exactly as written, and an empty
            // Folder accepts any.
            if (parts.size() == 3 && parts.at(0) == action && samePath(parts.at(2)) == file
                && (folder.isEmpty() || parts.at(1) == folder))
                return true;
        }
        return false;
    });
    // A way names how the text was both selected and copied ("menu:Edit", "context").
    add("browser.copied", [](const BrowserState& s, const TaskDefinition& t) {
        const QString want = FreeText::normalized(t.value(QStringLiteral("Text"))).remove(QLatin1Char(' '));
        // Blanks are dropped on both sides, and line breaks from the clipboard, so the way the
        // text wraps does not matter. The clipboard may hold more than the wanted text; an empty
        // wanted text is refused because any clipboard contains it.
        return !want.isEmpty() && FreeText::normalized(s.clipboard).remove(QLatin1Char(' ')).remove(QLatin1Char('\n')).contains(want)
            && t.wayMatches(s.clipboardWay) && t.wayMatches(s.clipboardSelectWay);
    }, {QStringLiteral("menu:Edit"), QStringLiteral("context"), QStringLiteral("key")});
    add("browser.advanced", [](const BrowserState& s, const TaskDefinition& t) {
        const QString option = t.value(QStringLiteral("Option")).trimmed();
        // Without the contains() test an unknown option would read as unchecked and satisfy
        // Checked=0.
        return s.settings.advanced.contains(option)
            && s.settings.advanced.value(option) == (t.intValue(QStringLiteral("Checked"), 1) != 0);
    });
}
