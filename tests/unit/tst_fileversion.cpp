// The file version stamped into our executables and read back from a file.
#include "common/TestInstall.h"
#include "common/TestMain.h"
#include "platform/FileVersion.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstring>

class TestFileVersion : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    QByteArray read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString write(const QString& name, const QByteArray& data)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(data);
        return path;
    }
    // The offset of the trainer's stamp in its file.
    qsizetype stampAt(const QByteArray& file, const QString& version)
    {
        const QStringList n = version.split(QLatin1Char('.'));
        // Two numbers share each 32-bit field, the first in the upper 16 bits: 3.40000 becomes 3 *
        // 65536 + 40000 = 236608. The version must have four parts, as n[0] to n[3] are all read.
        const platform::FileVersionStamp stamp{platform::FileVersionStamp::kSignature,
                                               n[0].toUInt() << 16 | n[1].toUInt(), n[2].toUInt() << 16 | n[3].toUInt()};
        return file.indexOf(QByteArray(reinterpret_cast<const char*>(&stamp), sizeof stamp));
    }

private slots:
    void stampedExecutables()
    {
        const QString trainer = platform::fileVersion(TestPaths::stage() + QStringLiteral("/orvanta"));
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$")).match(trainer).hasMatch(), qPrintable(trainer));
        QVERIFY(trainer != QStringLiteral("0.0.0.0"));
        // One version for every program of a build.
        QCOMPARE(platform::fileVersion(TestPaths::stage() + QStringLiteral("/app_upd")), trainer);
        QCOMPARE(platform::fileVersion(TestPaths::questionProgram()), trainer);
    }

    void unstamped_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("text file") << QByteArray("#!/bin/sh\necho\n");
        QTest::newRow("empty") << QByteArray();
        // The literal is split because E and F are hex digits and would otherwise join the \x7F
        // escape.
        QTest::newRow("truncated ELF") << QByteArray("\x7F" "ELF\x02\x01\x01", 7);
    }
    void unstamped()
    {
        QFETCH(QByteArray, content);
        QCOMPARE(platform::fileVersion(write(QStringLiteral("f"), content)), QStringLiteral("unknown"));
    }

    void missingFileAndUnstampedProgram()
    {
        QCOMPARE(platform::fileVersion(m_dir.filePath(QStringLiteral("none"))), QStringLiteral("unknown"));
        // This test program carries no stamp.
        QCOMPARE(platform::ownFileVersion(), QStringLiteral("unknown"));
    }

    // The numbers in their order; a stamp whose mark is spoilt is unreadable.
    void readsTheStamp()
    {
        const QString path = TestPaths::stage() + QStringLiteral("/orvanta");
        QByteArray file = read(path);
        const qsizetype at = stampAt(file, platform::fileVersion(path));
        QVERIFY(at > 0);
        // 40000 is above 32767, so a reader that took the 16-bit half as signed would show a
        // negative number.
        const platform::FileVersionStamp other{platform::FileVersionStamp::kSignature, 3u << 16 | 40000u, 5u << 16 | 6u};
        std::memcpy(file.data() + at, &other, sizeof other);
        QCOMPARE(platform::fileVersion(write(QStringLiteral("other"), file)), QStringLiteral("3.40000.5.6"));
        // XOR with a nonzero value changes the signature's first byte whatever it was.
        file[at] = char(file[at] ^ 0x55);
        QCOMPARE(platform::fileVersion(write(QStringLiteral("spoilt"), file)), QStringLiteral("0.0.0.0"));
    }
};

ORVANTA_TEST_MAIN(TestFileVersion)
#include "tst_fileversion.moc"
