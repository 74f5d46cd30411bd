#pragma once
#include "FileList.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

class QCryptographicHash;
class QNetworkReply;

// Brings the installation in installDir (the updater's own folder) up to the
// version its manifest folder offers:
//  1. waits until the trainer has ended (its single-instance lock), and holds
//     the lock itself until it is done, so the trainer cannot start meanwhile;
//  2. reads "tmp.txt" and "files.txt" from the manifest folder of the
//     installed version (update base address + file version + "/");
//  3. downloads the files whose size or sum differ into a work folder beside
//     the installation, and checks the size and SHA-256 sum of each;
//  4. builds the new installation beside the old one (unchanged files as hard
//     links, the learner's bank always the same file), writes "predate.ini"
//     last, and exchanges the two folders in one step of the file system.
// Until that exchange the old installation is untouched; after it the new one
// is complete. An interrupted run leaves its work folder behind, which the
// next run removes first.
class Updater : public QObject {
    Q_OBJECT
public:
    explicit Updater(const QString& installDir, QObject* parent = nullptr);
    ~Updater() override;

    void start();
    // The trainer to start again when the updater ends.
    QString trainerPath() const;
    // Gives up the trainer's lock (before the trainer is started again).
    void releaseLock();

    int lockWaitMs = 60000;

signals:
    void status(const QString& text);
    void progress(qint64 done, qint64 total);
    // updated: the new installation is in place. message: empty on success.
    // trainerRunning: the trainer never ended (it must not be started again).
    void finished(bool updated, const QString& message, bool trainerRunning);

private:
    void waitForTrainer();
    void prepareWorkFolder();
    void fetchManifest();
    void fetchFileList();
    void planDownloads();
    void downloadNext();
    void install();
    void fail(const QString& message);
    void succeed(bool updated, const QString& message = {});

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
    QPointer<QNetworkReply> m_reply;
    std::unique_ptr<QFile> m_download;
    std::unique_ptr<QCryptographicHash> m_hash;
    bool m_done = false;
};
