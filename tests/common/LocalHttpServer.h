#pragma once
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTcpServer>

class QTcpSocket;

// A small HTTP file server on 127.0.0.1 for one test: serves the files of a
// folder, or bodies set by the test, and can leave chosen requests unanswered.
class LocalHttpServer : public QObject {
    Q_OBJECT
public:
    LocalHttpServer();
    ~LocalHttpServer() override;

    QString address() const;   // "http://127.0.0.1:<port>/"
    void setRoot(const QString& folder);
    // path without the leading "/", e.g. "unknown/tmp.txt"
    void setBody(const QString& path, const QByteArray& body, int status = 200);
    void setStatus(const QString& path, int status);   // an empty body with this status
    void setStalled(const QString& path, bool stalled = true);   // accepted, never answered
    // Answers with "302 Found" and this Location.
    void setRedirect(const QString& path, const QString& location);
    // The body one byte at a time, a byte every intervalMs (first after intervalMs).
    void setDripping(const QString& path, const QByteArray& body, int intervalMs);
    void clearOverrides();

    QStringList requests;   // paths asked for, in order

signals:
    void requested(const QString& path);

private:
    void answer(QTcpSocket* socket);

    QTcpServer m_server;
    QString m_root;
    QHash<QString, QPair<int, QByteArray>> m_bodies;
    QHash<QString, QString> m_redirects;
    QHash<QString, QPair<QByteArray, int>> m_dripping;
    QSet<QString> m_stalled;
    QList<QPointer<QTcpSocket>> m_held;
};
