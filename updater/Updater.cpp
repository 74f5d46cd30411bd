#include "Updater.h"

#include "platform/FileVersion.h"
#include "platform/HttpGet.h"
#include "platform/IniFile.h"
#include "platform/SingleInstance.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// The same default as the trainer's settings: the updater reads orvanta.ini itself.
const QString kDefaultBaseAddress = QStringLiteral("http://update.orvanta.cn/internet/");
const QString kWorkMarker = QStringLiteral("ORVANTA-UPDATE");
const QString kOldStays = QStringLiteral("\n升级已取消，原有版本可以继续使用。");
constexpr qint64 kMaxListBytes = 16 * 1024 * 1024;

#if defined(Q_OS_WIN)
const QString kTrainer = QStringLiteral("orvanta.exe");
#else
const QString kTrainer = QStringLiteral("orvanta");
#endif

fs::path native(const QString& path) { return fs::path(path.toStdString()); }

QString today() { return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")); }

// Makes the folder's contents and its entry in the parent lasting on disk.
void syncFolder(const QString& path)
{
#if !defined(Q_OS_WIN)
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
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return false;
#endif
    std::error_code ec;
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

Updater::Updater(const QString& installDir, QObject* parent) : QObject(parent)
{
    m_installDir = QDir::cleanPath(QFileInfo(installDir).absoluteFilePath());
    const QFileInfo info(m_installDir);
    m_workDir = info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".update");
}

Updater::~Updater()
{
    if (m_reply)
        m_reply->abort();
}

QString Updater::trainerPath() const { return m_installDir + QLatin1Char('/') + kTrainer; }

void Updater::releaseLock() { m_lock.reset(); }

void Updater::start()
{
    m_waiting.start();
    emit status(QStringLiteral("正在等待 Orvanta 退出…"));
    waitForTrainer();
}

void Updater::waitForTrainer()
{
    if (!m_lock) {
        m_lock = std::make_unique<QLockFile>(SingleInstance::lockFilePath());
        m_lock->setStaleLockTime(0);
    }
    if (m_lock->tryLock(0) || m_lock->error() != QLockFile::LockFailedError) {
        // Either the lock is ours now, or no lock file can be written at all
        // (then the trainer runs without one too, and this goes on unguarded).
        if (m_lock->error() != QLockFile::NoError)
            m_lock.reset();
        prepareWorkFolder();
        return;
    }
    if (m_waiting.elapsed() > lockWaitMs) {
        m_lock.reset();
        emit finished(false, QStringLiteral("Orvanta 仍在运行，无法升级。\n请关闭 Orvanta 后重新升级。"), true);
        m_done = true;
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
        if (!QFileInfo::exists(work.filePath(kWorkMarker)) || (fs::remove_all(native(m_workDir), ec), ec)) {
            fail(QStringLiteral("无法清理上次升级留下的文件夹：%1").arg(QDir::toNativeSeparators(m_workDir)));
            return;
        }
    }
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
    const IniFile settings(m_installDir + QStringLiteral("/orvanta.ini"));
    const int seconds = settings.readInt(QStringLiteral("Update"), QStringLiteral("TimeoutSeconds"), 10);
    m_timeoutMs = (seconds > 0 ? seconds : 10) * 1000;
    m_manifestFolder = settings.readString(QStringLiteral("Update"), QStringLiteral("BaseAddress"), kDefaultBaseAddress)
        + platform::fileVersion(trainerPath()) + QLatin1Char('/');
    platform::httpGet(m_manifestFolder + QStringLiteral("tmp.txt"), {m_timeoutMs, 1024 * 1024}, this,
                      [this](bool ok, const QByteArray& body) {
        const QString saved = m_workDir + QStringLiteral("/tmp.txt");
        QFile f(saved);
        if (!ok || !f.open(QIODevice::WriteOnly) || f.write(body) != body.size()) {
            fail(QStringLiteral("无法读取升级信息，请检查网络连接后重试。"));
            return;
        }
        f.close();
        const IniFile manifest(saved);
        m_newDate = manifest.readString(QStringLiteral("File1"), QStringLiteral("Date"), today());
        m_newVersionText = manifest.readString(QStringLiteral("File1"), QStringLiteral("banben"));
        const QString installed = IniFile(m_installDir + QStringLiteral("/predate.ini"))
                                      .readString(QStringLiteral("File1"), QStringLiteral("Date"), today());
        if (!(m_newDate > installed)) {
            succeed(false, QStringLiteral("已经是最新版本!"));
            return;
        }
        fetchFileList();
    });
}

void Updater::fetchFileList()
{
    platform::httpGet(m_manifestFolder + QStringLiteral("files.txt"), {m_timeoutMs * 3, kMaxListBytes}, this,
                      [this](bool ok, const QByteArray& body) {
        if (!ok) {
            fail(QStringLiteral("无法读取升级文件清单，请检查网络连接后重试。"));
            return;
        }
        QString reason;
        if (!FileList::parse(body, &m_entries, &reason) || m_entries.isEmpty()) {
            fail(QStringLiteral("升级文件清单有误（%1），无法升级。").arg(reason.isEmpty() ? QStringLiteral("空") : reason));
            return;
        }
        planDownloads();
    });
}

void Updater::planDownloads()
{
    emit status(QStringLiteral("正在比较已安装的文件…"));
    for (int i = 0; i < m_entries.size(); ++i) {
        const FileListEntry& e = m_entries.at(i);
        if (e.kind != FileListEntry::Kind::File || FileList::isKeptLocally(e.path))
            continue;
        const QFileInfo local(m_installDir + QLatin1Char('/') + e.path);
        if (local.isFile() && !local.isSymLink() && local.size() == e.size
            && FileList::sha256OfFile(local.filePath()) == e.sha256)
            continue;
        m_toDownload << i;
        m_totalBytes += e.size;
    }
    emit progress(0, m_totalBytes);
    downloadNext();
}

void Updater::downloadNext()
{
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
    url.setPath(url.path(QUrl::FullyDecoded) + e.path, QUrl::DecodedMode);
    QNetworkRequest request(url);
    request.setTransferTimeout(m_timeoutMs);
    m_reply = platform::networkAccess().get(request);
    const qint64 startBytes = m_doneBytes;
    connect(m_reply, &QNetworkReply::readyRead, this, [this, startBytes, expected = e.size] {
        const QByteArray chunk = m_reply->readAll();
        m_hash->addData(chunk);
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
        const QByteArray rest = reply->readAll();
        m_hash->addData(rest);
        const bool written = m_download->write(rest) == rest.size() && m_download->flush();
        const int statusCode = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const qint64 size = m_download->size();
        m_download->close();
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

    for (int n = 0; n < m_toDownload.size(); ++n) {
        const FileListEntry& e = m_entries.at(m_toDownload.at(n));
        const fs::path to = tree / native(e.path);
        fs::create_directories(to.parent_path(), ec);
        if (!ec && fs::is_directory(fs::symlink_status(to)))
            return failed(e.path);
        if (!ec)
            fs::remove(to, ec);
        if (!ec)
            fs::rename(native(m_workDir + QStringLiteral("/download/%1").arg(n)), to, ec);
        if (!ec)
            fs::permissions(to, fs::perms(e.permissions), ec);
        if (ec)
            return failed(e.path);
    }
    for (const FileListEntry& e : std::as_const(m_entries)) {
        if (e.kind != FileListEntry::Kind::Link || FileList::isKeptLocally(e.path))
            continue;
        const fs::path to = tree / native(e.path);
        const fs::path target = native(e.target);
        const fs::file_status st = fs::symlink_status(to);
        if (fs::is_symlink(st) && fs::read_symlink(to, ec) == target && !ec)
            continue;
        ec.clear();
        if (fs::is_directory(st))
            return failed(e.path);
        fs::create_directories(to.parent_path(), ec);
        if (!ec)
            fs::remove(to, ec);
        if (!ec)
            fs::create_symlink(target, to, ec);
        if (ec)
            return failed(e.path);
    }

    // The installed-version record last: written anew (never through the
    // hard link, which would change the old installation's record too).
    IniFile record(treeDir + QStringLiteral("/predate.ini"));
    if (!record.writeString(QStringLiteral("File1"), QStringLiteral("Date"), m_newDate)
        || !record.writeString(QStringLiteral("File1"), QStringLiteral("banben"), m_newVersionText))
        return failed(QStringLiteral("predate.ini"));
    syncFolder(treeDir);

    if (!exchangeFolders(m_installDir, treeDir, m_workDir + QStringLiteral("/old")))
        return failed(QDir::toNativeSeparators(m_installDir));
    syncFolder(QFileInfo(m_installDir).absolutePath());

    // The old installation now lies in the work folder.
    fs::remove_all(native(m_workDir), ec);
    emit progress(m_totalBytes, m_totalBytes);
    succeed(true);
}

void Updater::fail(const QString& message)
{
    if (m_done)
        return;
    m_done = true;
    if (m_reply)
        m_reply->abort();
    m_download.reset();
    std::error_code ec;
    if (QFileInfo::exists(m_workDir + QLatin1Char('/') + kWorkMarker))
        fs::remove_all(native(m_workDir), ec);
    emit finished(false, message + kOldStays, false);
}

void Updater::succeed(bool updated, const QString& message)
{
    if (m_done)
        return;
    m_done = true;
    std::error_code ec;
    if (!updated && QFileInfo::exists(m_workDir + QLatin1Char('/') + kWorkMarker))
        fs::remove_all(native(m_workDir), ec);
    emit finished(updated, message, false);
}
