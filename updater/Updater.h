#pragma once
#include "FileList.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <memory>

class QCryptographicHash;
class QNetworkReply;

// Brings a portable installation in installDir (the updater's own folder) up
// to the version its manifest folder offers:
//  1. waits until the trainer has ended (its single-instance lock), and holds
//     the lock itself until it is done, so the trainer cannot start meanwhile;
//  2. reads "tmp.txt" from the manifest folder of the installed version
//     (update base address + file version + "/"): only a "Date" written
//     yyyy-mm-dd and later than the installed one is an update;
//  3. reads "files.txt" and its signature "files.txt.minisig" and checks the
//     signature with the maker's public key before it reads a line; the signed
//     comment names the manifest's date, so an older signed list cannot be
//     passed off as the new one;
//  4. downloads the files whose size or sum differ into a work folder beside
//     the installation, and checks the size and SHA-256 sum of each against
//     the signed list;
//  5. builds the new installation beside the old one (unchanged files as hard
//     links, the learner's bank always the same file; nothing written through
//     a link, a link only to a file of the list), writes "predate.ini" last,
//     and exchanges the two folders in one step of the file system.
// Until that exchange the old installation is untouched; after it the new one
// is complete. An interrupted run leaves its work folder behind, which the
// next run removes first. Redirects to another host are not followed; each
// pause of the network and the whole run have their time limits.
// A shared installation is not touched: the package manager updates it.
class Updater : public QObject {
    Q_OBJECT
public:
    enum class Outcome { Updated, NoUpdate, Failed };

    explicit Updater(const QString& installDir, QObject* parent = nullptr);
    ~Updater() override;

    void start();
    // The trainer to start again when the updater ends.
    QString trainerPath() const;
    // Gives up the trainer's lock (before the trainer is started again).
    void releaseLock();

    int lockWaitMs = 60000;

    static const QString kUpToDate;          // "已经是最新版本!"
    static const QString kUpdatedByPackage;  // a shared installation

signals:
    void status(const QString& text);
    void progress(qint64 done, qint64 total);
    // message: empty when updated. startTrainer: the trainer may be started
    // again (not while it still runs, nor in a shared installation).
    void finished(Outcome outcome, const QString& message, bool startTrainer);

private:
    void waitForTrainer();
    void prepareWorkFolder();
    void fetchManifest();
    void fetchFileList();
    void fetchSignature(const QByteArray& list);
    void readFileList(const QByteArray& list);
    void planDownloads();
    void downloadNext();
    void install();
    void fail(const QString& message);
    void end(Outcome outcome, const QString& message);

    QString m_installDir;     // without a trailing slash
    QString m_workDir;        // beside it: downloads and the new installation
    QString m_manifestFolder;
    int m_timeoutMs = 10000;
    QString m_newDate;
    QString m_newVersionText;
    QList<FileListEntry> m_entries;
    QList<int> m_toDownload;  // indexes into m_entries
    int m_current = -1;
    qint64 m_totalBytes = 0;
    qint64 m_doneBytes = 0;
    std::unique_ptr<QLockFile> m_lock;
    QElapsedTimer m_waiting;
    QTimer m_overall;         // the whole run's time limit
    QPointer<QNetworkReply> m_reply;
    std::unique_ptr<QFile> m_download;
    std::unique_ptr<QCryptographicHash> m_hash;
    bool m_done = false;
};
