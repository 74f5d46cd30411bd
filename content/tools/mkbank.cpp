// Builds the encrypted question bank from the SQL text sources:
//   mkbank OUT.db PASSWORD FILE.sql...
// keyed as the trainer opens it (bank/BankKey).
// The files run in the order given, each as one script.
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <cstdio>
#include <sqlite3.h>

#include "bank/BankKey.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: mkbank OUT.db PASSWORD FILE.sql...\n");
        return 2;
    }
    const QString out = args.at(1);
    const QByteArray tmpName = (out + QStringLiteral(".tmp")).toUtf8();
    QFile::remove(QString::fromUtf8(tmpName));
    QFile::remove(QString::fromUtf8(tmpName) + QStringLiteral("-wal"));
    QFile::remove(QString::fromUtf8(tmpName) + QStringLiteral("-shm"));
    sqlite3* db = nullptr;
    if (sqlite3_open(tmpName.constData(), &db) != SQLITE_OK) {
        std::fprintf(stderr, "mkbank: cannot create %s\n", tmpName.constData());
        return 1;
    }
    const QByteArray key = bankKey(args.at(2));
    sqlite3_key(db, key.constData(), key.size());
    auto run = [&](const QByteArray& sql, const QString& where) {
        char* err = nullptr;
        if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, &err) != SQLITE_OK) {
            std::fprintf(stderr, "mkbank: %s: %s\n", qPrintable(where), err ? err : "?");
            sqlite3_free(err);
            sqlite3_close(db);
            QFile::remove(QString::fromUtf8(tmpName));
            std::exit(1);
        }
    };
    run("BEGIN", QStringLiteral("begin"));
    for (int i = 3; i < args.size(); ++i) {
        QFile f(args.at(i));
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "mkbank: cannot read %s\n", qPrintable(args.at(i)));
            return 1;
        }
        run(f.readAll(), args.at(i));
    }
    run("COMMIT", QStringLiteral("commit"));
    run("PRAGMA journal_mode=WAL", QStringLiteral("wal"));
    sqlite3_close(db);
    QFile::remove(out);
    QFile::remove(out + QStringLiteral("-wal"));
    QFile::remove(out + QStringLiteral("-shm"));
    if (!QFile::rename(QString::fromUtf8(tmpName), out)) {
        std::fprintf(stderr, "mkbank: cannot write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}
