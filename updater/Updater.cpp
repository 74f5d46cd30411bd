/*
 * Brings an installed folder to a newer release as a chain of steps, each starting the next: wait
 * for the trainer's lock, prepare a work folder, read the manifest, the file list and its
 * signature, compare hashes, download what differs, build a complete new tree and exchange it with
 * the installed folder. Network steps continue in callbacks on the event loop and share the
 * entries, download indexes and byte counts through members. Failures after the lock wait go
 * through fail() to end(), which reports only once. The installed folder keeps its place until the
 * exchange in install().
 */
#include "Updater.h"

#include "Signature.h"
#include "bank/Settings.h"
#include "platform/FileVersion.h"
#include "platform/HttpGet.h"
#include "platform/IniFile.h"
#include "platform/InstallDir.h"
#include "platform/SingleInstance.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// Name of an empty file in the work folder. prepareWorkFolder and end() delete that folder only
// when they find it there, so a foreign folder of the same name is left alone.
const QString kWorkMarker = QStringLiteral("ORVANTA-UPDATE");
const QString kOldStays = QStringLiteral("\n升级已取消，原有版本可以继续使用。");
const QString kNotFromMaker = QStringLiteral("无法确认升级来自 Orvanta 的制作者，已拒绝升级。");
constexpr qint64 kMaxManifestBytes = 64 * 1024;
constexpr qint64 kMaxListBytes = 16 * 1024 * 1024;
constexpr qint64 kMaxSignatureBytes = 8 * 1024;
constexpr int kMaxVersionTextLength = 80;

#if defined(Q_OS_WIN)
const QString kTrainer = QStringLiteral("orvanta.exe");
#else
const QString kTrainer = QStringLiteral("orvanta");
#endif

fs::path native(const QString& path) { return fs::path(QFile::encodeName(path).toStdString()); }

QString today() { return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")); }

// A release date as the manifest must write it: yyyy-mm-dd, a real day.
bool isReleaseDate(const QString& text)
{
    // Both tests are needed: "2024-02-30" has the right form but is no day, and the fixed width is
    // what lets fetchManifest compare dates as plain text.
    static const QRegularExpression form(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}$"));
    return form.match(text).hasMatch() && QDate::fromString(text, QStringLiteral("yyyy-MM-dd")).isValid();
}

// The version text of the server, made one plain line of reasonable length.
QString plainLine(const QString& text)
{
    QString out;
    // Characters are dropped without a space in their place, so "1.2", a line break and "3" become
    // "1.23". The cut to 80 comes after trimming.
    for (QChar c : text)
        if (c.category() != QChar::Other_Control && c.category() != QChar::Separator_Line
            && c.category() != QChar::Separator_Paragraph)
            out += c;
    return out.trimmed().left(kMaxVersionTextLength);
}

// True when some folder on the way from root to rel is a link (or no folder):
// what is written there would land elsewhere.
bool reachedThroughLink(const fs::path& root, const QString& rel)
{
    fs::path at = root;
    const QStringList parts = rel.split(QLatin1Char('/'));
    // Stops before the last part: for "a/b/c.txt" it looks at "a" and "a/b" only. What lies at the
    // path itself is for the callers to examine. symlink_status is used because status would
    // follow the link and hide it.
    for (int i = 0; i + 1 < parts.size(); ++i) {
        at /= native(parts.at(i));
        std::error_code ec;
        const fs::file_status st = fs::symlink_status(at, ec);
        if (ec || !fs::exists(st))
            return false;   // made afresh below, as a real folder
        if (fs::is_symlink(st) || !fs::is_directory(st))
            return true;
    }
    return false;
}

// Makes the folder's contents and its entry in the parent lasting on disk.
void syncFolder(const QString& path)
{
#if !defined(Q_OS_WIN)
    // syncfs writes out the whole file system that holds the folder, so files deep inside it are
    // covered without being opened one by one.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::syncfs(fd);
        ::close(fd);
    }
#else
    Q_UNUSED(path);
#endif
}

// Exchanges two folders of one file system in one step where the system can;
// otherwise moves the old one aside first (for a moment then neither is in
// place, but never a mix of both).
bool exchangeFolders(const QString& installed, const QString& replacement, const QString& aside)
{
#if defined(RENAME_EXCHANGE)
    if (::renameat2(AT_FDCWD, QFile::encodeName(installed).constData(), AT_FDCWD,
                    QFile::encodeName(replacement).constData(), RENAME_EXCHANGE) == 0)
        return true;
    // These errors mean that the kernel or the file system does not know the exchange, and only
    // they lead to the two renames below. Any other error, such as missing rights, would meet
    // those as well, so it ends here with both folders where they were.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return false;
#endif
    std::error_code ec;
    // The old folder has to leave its name first, because a rename cannot replace a folder that
    // has contents.
    fs::rename(native(installed), native(aside), ec);
    if (ec)
        return false;
    fs::rename(native(replacement), native(installed), ec);
    if (ec) {
        fs::rename(native(aside), native(installed), ec);
        return false;
    }
    return true;
}
}  // namespace

const QString Updater::kUpToDate = QStringLiteral("已经是最新版本!");
const QString Updater::kUpdatedByPackage =
    QStringLiteral("本机的 Orvanta 由管理员通过软件包统一升级，不能在这里升级。\n请告诉管理员有新版本，由管理员安装新版本的软件包。");

Updater::Updater(const QString& installDir, QObject* parent) : QObject(parent)
{
    // cleanPath also removes a trailing "/", with which fileName() below would be empty and the
    // work folder would lose its name.
    m_installDir = QDir::cleanPath(QFileInfo(installDir).absoluteFilePath());
    const QFileInfo info(m_installDir);
    // "/opt/orvanta" gives "/opt/.orvanta.update". As a neighbour of the installation it normally
    // lies on the same file system, which the hard links and the renames in install() depend on.
    m_workDir = info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".update");
    // The settings are the installation's own (orvanta.ini beside the trainer).
    InstallDir::set(m_installDir);
    m_overall.setSingleShot(true);
    // The timer fires from the event loop, and install() does not return to it by itself, so the
    // time limit ends downloads but does not cut into the building or the exchange of the tree.
    connect(&m_overall, &QTimer::timeout, this, [this] {
        fail(QStringLiteral("升级用时超过了 %1 秒的限制，已停止。请检查网络连接后重试。")
                 .arg(Settings::updateOverallTimeoutSeconds()));
    });
}

Updater::~Updater()
{
    if (m_reply)
        m_reply->abort();
}

QString Updater::trainerPath() const { return m_installDir + QLatin1Char('/') + kTrainer; }

// Destroying the QLockFile unlocks it. end() does not do this, so a lock that was taken is still
// held when finished() is emitted.
void Updater::releaseLock() { m_lock.reset(); }

void Updater::start()
{
    if (!Settings::portableInstallation()) {
        // Reported from the event loop, like every other ending.
        QTimer::singleShot(0, this, [this] { end(Outcome::Failed, kUpdatedByPackage); });
        return;
    }
    m_waiting.start();
    emit status(QStringLiteral("正在等待 Orvanta 退出…"));
    waitForTrainer();
}

void Updater::waitForTrainer()
{
    if (!m_lock) {
        m_lock = std::make_unique<QLockFile>(SingleInstance::lockFilePath());
        // 0 turns off expiry by age. With QLockFile's default of 30 seconds, the lock of a trainer
        // that has been open longer would count as stale and be taken from it.
        m_lock->setStaleLockTime(0);
    }
    if (m_lock->tryLock(0) || m_lock->error() != QLockFile::LockFailedError) {
        // Either the lock is ours now, or no lock file can be written at all
        // (then the trainer runs without one too, and this goes on unguarded).
        if (m_lock->error() != QLockFile::NoError)
            m_lock.reset();
        // The overall limit starts only here, so the time spent waiting for the trainer to close
        // does not count towards it.
        m_overall.start(Settings::updateOverallTimeoutSeconds() * 1000);
        prepareWorkFolder();
        return;
    }
    // This ending bypasses end(): the timer is not running and this run has made no work folder.
    // The last argument is false, where end() passes portableInstallation(), because the lock is
    // still held by someone else.
    if (m_waiting.elapsed() > lockWaitMs) {
        m_lock.reset();
        m_done = true;
        emit finished(Outcome::Failed, QStringLiteral("Orvanta 仍在运行，无法升级。\n请关闭 Orvanta 后重新升级。"), false);
        return;
    }
    QTimer::singleShot(200, this, &Updater::waitForTrainer);
}

void Updater::prepareWorkFolder()
{
    // What an interrupted run left behind goes first (only a folder this
    // program made: it carries the marker).
    QDir work(m_workDir);
    if (work.exists()) {
        std::error_code ec;
        // The order matters: without the marker the test is already true and nothing is removed.
        // The comma then makes ec, as remove_all left it, the result of the second half.
        if (!QFileInfo::exists(work.filePath(kWorkMarker)) || (fs::remove_all(native(m_workDir), ec), ec)) {
            fail(QStringLiteral("无法清理上次升级留下的文件夹：%1").arg(QDir::toNativeSeparators(m_workDir)));
            return;
        }
    }
    // The marker lies inside the work folder, so mkpath has to run before open; the "||" below
    // keeps that order.
    QFile marker(work.filePath(kWorkMarker));
    if (!QDir().mkpath(m_workDir + QStringLiteral("/download")) || !marker.open(QIODevice::WriteOnly)) {
        fail(QStringLiteral("无法在安装文件夹旁建立升级用的文件夹（没有写入权限？）：%1")
                 .arg(QDir::toNativeSeparators(m_workDir)));
        return;
    }
    marker.close();
    fetchManifest();
}

void Updater::fetchManifest()
{
    emit status(QStringLiteral("正在读取升级信息…"));
    m_timeoutMs = Settings::updateTimeoutSeconds() * 1000;
    // The folder depends on the version now installed, and the list, its signature and the files
    // are all fetched from below it. No "/" is put between address and version, so the base
    // address must end in one.
    m_manifestFolder = Settings::updateBaseAddress() + platform::fileVersion(trainerPath()) + QLatin1Char('/');
    platform::httpGet(m_manifestFolder + QStringLiteral("tmp.txt"), {m_timeoutMs, kMaxManifestBytes, true}, this,
                      [this](bool ok, const QByteArray& body) {
        const QString saved = m_workDir + QStringLiteral("/tmp.txt");
        QFile f(saved);
        if (!ok || !f.open(QIODevice::WriteOnly) || f.write(body) != body.size()) {
            fail(QStringLiteral("无法读取升级信息，请检查网络连接后重试。"));
            return;
        }
        // IniFile opens the same path by name, so the buffered bytes have to be on file before it
        // reads.
        f.close();
        const IniFile manifest(saved);
        m_newDate = manifest.readString(QStringLiteral("File1"), QStringLiteral("Date")).trimmed();
        m_newVersionText = plainLine(manifest.readString(QStringLiteral("File1"), QStringLiteral("banben")));
        // Only a manifest with its release date counts: anything else (a
        // login page of the network, a damaged file) offers no update.
        if (!isReleaseDate(m_newDate)) {
            end(Outcome::NoUpdate, QStringLiteral("服务器上没有可用的升级。"));
            return;
        }
        // Without a recorded date today's stands in, so such an installation is offered only a
        // release dated later than today.
        const QString installed = IniFile(m_installDir + QStringLiteral("/predate.ini"))
                                      .readString(QStringLiteral("File1"), QStringLiteral("Date"), today());
        // Text order equals date order for yyyy-mm-dd: "2024-10-02" is greater than "2024-09-30".
        // An equal or older date ends here, so the updater does not go back to an earlier release.
        if (!(m_newDate > installed)) {
            end(Outcome::NoUpdate, kUpToDate);
            return;
        }
        emit status(QStringLiteral("正在读取升级文件清单（新版本：%1）…").arg(m_newVersionText));
        fetchFileList();
    });
}

void Updater::fetchFileList()
{
    platform::httpGet(m_manifestFolder + QStringLiteral("files.txt"), {m_timeoutMs * 3, kMaxListBytes, true}, this,
                      [this](bool ok, const QByteArray& body) {
        if (!ok) {
            fail(QStringLiteral("无法读取升级文件清单，请检查网络连接后重试。"));
            return;
        }
        // The received bytes are handed on in memory, and readFileList parses the very bytes whose
        // signature was checked.
        fetchSignature(body);
    });
}

void Updater::fetchSignature(const QByteArray& list)
{
    platform::httpGet(m_manifestFolder + QStringLiteral("files.txt.minisig"), {m_timeoutMs, kMaxSignatureBytes, true},
                      this, [this, list](bool ok, const QByteArray& body) {
        if (!ok) {
            fail(QStringLiteral("无法读取升级文件清单的签名。") + kNotFromMaker);
            return;
        }
        const SignatureCheck check = Signature::verify(list, body, Settings::updatePublicKey());
        if (!check.valid) {
            std::fprintf(stderr, "app_upd: files.txt: %s\n", qPrintable(check.problem));
            fail(QStringLiteral("升级文件清单的签名不正确。") + kNotFromMaker);
            return;
        }
        // The signed comment names the release: an older signed list cannot
        // stand in for this one.
        const QStringList words = check.trustedComment.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        // The manifest has no signature of its own; this ties its date to the signed one. The
        // comparison is by whole word, so "Date=2024-10-021" does not pass for "Date=2024-10-02".
        if (!words.contains(QStringLiteral("Date=") + m_newDate)) {
            fail(QStringLiteral("升级文件清单的签名属于另一个版本（日期不符）。") + kNotFromMaker);
            return;
        }
        readFileList(list);
    });
}

void Updater::readFileList(const QByteArray& list)
{
    QString reason;
    // A list of nothing but comments can parse without a reason, so an empty result is refused
    // here and reported as "空".
    if (!FileList::parse(list, &m_entries, &reason) || m_entries.isEmpty()) {
        fail(QStringLiteral("升级文件清单有误（%1），无法升级。").arg(reason.isEmpty() ? QStringLiteral("空") : reason));
        return;
    }
    planDownloads();
}

void Updater::planDownloads()
{
    emit status(QStringLiteral("正在比较已安装的文件…"));
    const fs::path installed = native(m_installDir);
    for (int i = 0; i < m_entries.size(); ++i) {
        const FileListEntry& e = m_entries.at(i);
        if (e.kind != FileListEntry::Kind::File)
            continue;
        const QFileInfo local(m_installDir + QLatin1Char('/') + e.path);
        // The cheap tests come first, so a file is read and hashed only when its size already
        // matches. A file that is a link, or lies behind one, counts as missing and is downloaded.
        if (!reachedThroughLink(installed, e.path) && local.isFile() && !local.isSymLink() && local.size() == e.size
            && FileList::sha256OfFile(local.filePath()) == e.sha256)
            continue;
        // Holds indexes into m_entries, so that list must not change from here on. The position in
        // m_toDownload, not the index itself, later names the file in the download folder.
        m_toDownload << i;
        m_totalBytes += e.size;
    }
    emit progress(0, m_totalBytes);
    downloadNext();
}

void Updater::downloadNext()
{
    // Raised before use, so it has to start at -1 for the first file to be number 0. This is also
    // how an update with nothing to download goes straight on to install().
    ++m_current;
    if (m_current >= m_toDownload.size()) {
        install();
        return;
    }
    const FileListEntry& e = m_entries.at(m_toDownload.at(m_current));
    emit status(QStringLiteral("正在下载（%1/%2）：%3").arg(m_current + 1).arg(m_toDownload.size()).arg(e.path));

    m_download = std::make_unique<QFile>(m_workDir + QStringLiteral("/download/%1").arg(m_current));
    if (!m_download->open(QIODevice::WriteOnly)) {
        fail(QStringLiteral("无法保存下载的文件：%1").arg(e.path));
        return;
    }
    m_hash = std::make_unique<QCryptographicHash>(QCryptographicHash::Sha256);

    QUrl url(m_manifestFolder + QStringLiteral("files/"));
    // DecodedMode treats the path as plain characters, so "#", "?" or "%" in a file name is
    // encoded. Appended to the address text, "a#b.txt" would ask for "a".
    url.setPath(url.path(QUrl::FullyDecoded) + e.path, QUrl::DecodedMode);
    QNetworkRequest request(url);
    request.setTransferTimeout(m_timeoutMs);   // the longest pause
    // A redirect to another scheme, host or port ends the download with an error.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    m_reply = platform::networkAccess().get(request);
    // The bytes of the files before this one. Progress is this start plus the current file's size,
    // so the bar runs once over the whole download.
    const qint64 startBytes = m_doneBytes;
    connect(m_reply, &QNetworkReply::readyRead, this, [this, startBytes, expected = e.size] {
        const QByteArray chunk = m_reply->readAll();
        m_hash->addData(chunk);
        // Stops as soon as the file outgrows its listed size, so a server that keeps sending
        // cannot fill the disk. abort() leads to the finished handler below, which reports the
        // failure.
        if (m_download->write(chunk) != chunk.size() || m_download->size() > expected) {
            m_reply->abort();
            return;
        }
        m_doneBytes = startBytes + m_download->size();
        emit progress(m_doneBytes, m_totalBytes);
    });
    connect(m_reply, &QNetworkReply::finished, this, [this, e] {
        QNetworkReply* reply = m_reply;
        reply->deleteLater();
        // end() sets m_done before it aborts the reply, so the finished signal this causes stops
        // here and does not touch m_download, which end() gives up.
        if (m_done)
            return;
        const QByteArray rest = reply->readAll();
        m_hash->addData(rest);
        const bool written = m_download->write(rest) == rest.size() && m_download->flush();
        const int statusCode = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const qint64 size = m_download->size();
        m_download->close();
        // An oversized file was aborted above and carries an error too, but it is let through to
        // the size test: 1500 bytes where 1000 are listed is reported as a failed check, not as a
        // network failure.
        if (reply->error() != QNetworkReply::NoError && size <= e.size) {
            fail(QStringLiteral("下载升级文件失败：%1").arg(e.path));
            return;
        }
        if (!written || statusCode < 200 || statusCode > 299) {
            fail(QStringLiteral("下载升级文件失败：%1").arg(e.path));
            return;
        }
        if (size != e.size || m_hash->result().toHex() != e.sha256) {
            fail(QStringLiteral("升级文件校验失败：%1").arg(e.path));
            return;
        }
        downloadNext();
    });
}

// All changes are made in a second tree inside the work folder, so a failure before the exchange
// costs only that tree. Its files share their data with the installed ones through hard links:
// writing into one in place would change the old installation too. A file must therefore be
// removed and put there anew, never opened and overwritten.
void Updater::install()
{
    emit status(QStringLiteral("正在安装新版本…"));
    const QString treeDir = m_workDir + QStringLiteral("/tree");
    const fs::path source = native(m_installDir);
    const fs::path tree = native(treeDir);
    std::error_code ec;
    auto failed = [&](const QString& what) {
        fail(QStringLiteral("无法安装新版本：%1").arg(what));
    };

    // The new installation: the old one's entries, files as hard links (the
    // bank stays the very same file), then the downloaded and linked ones.
    fs::create_directory(tree, source, ec);
    if (ec)
        return failed(QDir::toNativeSeparators(treeDir));
    // The iterator gives a folder before its contents, so the parent already exists in the tree,
    // and it does not descend into linked folders; those are made again as links.
    for (auto it = fs::recursive_directory_iterator(source, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const fs::path rel = it->path().lexically_relative(source);
        const fs::path to = tree / rel;
        const fs::file_status st = it->symlink_status(ec);
        if (ec)
            break;
        if (fs::is_symlink(st)) {
            fs::create_symlink(fs::read_symlink(it->path(), ec), to, ec);
        } else if (fs::is_directory(st)) {
            fs::create_directory(to, it->path(), ec);
        } else if (fs::is_regular_file(st)) {
            // Where hard links are not possible the file is copied instead. For the learner's own
            // files that is not enough, and the comparison near the end refuses it.
            fs::create_hard_link(it->path(), to, ec);
            if (ec) {
                ec.clear();
                fs::copy_file(it->path(), to, ec);
            }
        }
        if (ec)
            return failed(QString::fromStdString(rel.string()));
    }
    if (ec)
        return failed(QDir::toNativeSeparators(m_installDir));

    // Nothing is written through a link, and nothing the learner keeps is
    // replaced, however the list is written.
    auto placeable = [&](const FileListEntry& e) {
        if (FileList::isKeptLocally(e.path) || reachedThroughLink(tree, e.path))
            return false;
        const fs::path to = tree / native(e.path);
        // fs::remove below would silently delete an empty folder standing where a file or link
        // belongs, so a folder is refused here.
        if (fs::is_directory(fs::symlink_status(to)))
            return false;
        std::error_code made;
        fs::create_directories(to.parent_path(), made);
        // The way is tested again after the missing folders have been made, so the answer
        // describes the tree as it will be written to.
        return !made && !reachedThroughLink(tree, e.path);
    };
    for (int n = 0; n < m_toDownload.size(); ++n) {
        const FileListEntry& e = m_entries.at(m_toDownload.at(n));
        const fs::path to = tree / native(e.path);
        if (!placeable(e))
            return failed(e.path);
        // Removes only the tree's name for the file; the old installation keeps its own name and
        // the data. The permissions are set after the rename, so they reach the downloaded file
        // and not one shared with the old installation.
        fs::remove(to, ec);
        if (!ec)
            fs::rename(native(m_workDir + QStringLiteral("/download/%1").arg(n)), to, ec);
        if (!ec)
            fs::permissions(to, fs::perms(e.permissions), ec);
        if (ec)
            return failed(e.path);
    }
    for (const FileListEntry& e : std::as_const(m_entries)) {
        if (e.kind != FileListEntry::Kind::Link)
            continue;
        const fs::path to = tree / native(e.path);
        const fs::path target = native(e.target);
        if (!placeable(e))
            return failed(e.path);
        const fs::file_status st = fs::symlink_status(to);
        // A link that already has exactly this target text stays; anything else is removed and
        // made anew.
        if (fs::is_symlink(st) && fs::read_symlink(to, ec) == target && !ec)
            continue;
        ec.clear();
        fs::remove(to, ec);
        if (!ec)
            fs::create_symlink(target, to, ec);
        if (ec)
            return failed(e.path);
    }

    // Every entry of the list is now in the new installation as it says: a
    // file as a plain file of its size, a link at a plain file of the list.
    for (const FileListEntry& e : std::as_const(m_entries)) {
        // Runs after all placing, so an entry disturbed by a later one shows up. Size is enough
        // for files here, as their sums were compared in planDownloads or after the download.
        const fs::path at = tree / native(e.path);
        const fs::file_status st = fs::symlink_status(at, ec);
        bool right = !ec && !reachedThroughLink(tree, e.path);
        if (right && e.kind == FileListEntry::Kind::File)
            right = fs::is_regular_file(st) && qint64(fs::file_size(at, ec)) == e.size && !ec;
        if (right && e.kind == FileListEntry::Kind::Link) {
            const QString target = FileList::resolveLinkTarget(e.path, e.target);
            right = fs::is_symlink(st) && !target.isEmpty() && !reachedThroughLink(tree, target)
                && fs::is_regular_file(fs::symlink_status(tree / native(target)));
        }
        if (!right)
            return failed(e.path);
    }
    // The learner's bank and settings are the very files of the old installation.
    for (const char* kept : {"data/qmzt.db", "orvanta.ini", "tmp.ini"}) {
        const QString rel = QString::fromLatin1(kept);
        const fs::path old = source / native(rel);
        if (!fs::exists(fs::symlink_status(old)))
            continue;
        // equivalent() asks whether both names lead to the same file, not whether the contents are
        // alike, so a copy of the bank fails here. Changes written to a copy would part from the
        // original.
        std::error_code same;
        if (reachedThroughLink(tree, rel) || fs::symlink_status(tree / native(rel)).type() != fs::symlink_status(old).type()
            || !fs::equivalent(old, tree / native(rel), same) || same)
            return failed(rel);
    }

    // The installed-version record last: written anew (never through the
    // hard link, which would change the old installation's record too).
    IniFile record(treeDir + QStringLiteral("/predate.ini"));
    // The next run's fetchManifest reads this date as the installed one, so a record that cannot
    // be written ends the update before the exchange.
    if (!record.writeString(QStringLiteral("File1"), QStringLiteral("Date"), m_newDate)
        || !record.writeString(QStringLiteral("File1"), QStringLiteral("banben"), m_newVersionText))
        return failed(QStringLiteral("predate.ini"));
    // The new files have to be on disk before their folder takes over the name; otherwise a power
    // cut could leave the new installation in place with incomplete files.
    syncFolder(treeDir);

    // Afterwards the old installation is at "tree" if the system exchanged the folders, or at
    // "old" if it was moved aside. Both are inside the work folder, so one removal covers either
    // case.
    if (!exchangeFolders(m_installDir, treeDir, m_workDir + QStringLiteral("/old")))
        return failed(QDir::toNativeSeparators(m_installDir));
    // Makes the exchange itself lasting before the old installation is deleted.
    syncFolder(QFileInfo(m_installDir).absolutePath());

    // The old installation now lies in the work folder.
    fs::remove_all(native(m_workDir), ec);
    emit progress(m_totalBytes, m_totalBytes);
    end(Outcome::Updated, {});
}

// Adds the sentence that the old version can still be used, so it fits only endings before the
// exchange.
void Updater::fail(const QString& message) { end(Outcome::Failed, message + kOldStays); }

void Updater::end(Outcome outcome, const QString& message)
{
    if (m_done)
        return;
    // Set before anything else, because abort() below can call the finished handler at once, which
    // must find the run already ended.
    m_done = true;
    m_overall.stop();
    if (m_reply)
        m_reply->abort();
    // Closes the file first, since Windows does not delete a file that is still open. After
    // Updated, install() has already removed the folder itself.
    m_download.reset();
    std::error_code ec;
    if (outcome != Outcome::Updated && QFileInfo::exists(m_workDir + QLatin1Char('/') + kWorkMarker))
        fs::remove_all(native(m_workDir), ec);
    // A shared installation's trainer did not start the updater: it is not started from here.
    emit finished(outcome, message, Settings::portableInstallation());
}
