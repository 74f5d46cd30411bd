// INI files with the rules of the Windows profile functions.
#include "common/TestMain.h"
#include "platform/IniFile.h"

#include <QFile>
#include <QTemporaryDir>

// Writes small INI texts to a temporary file and checks what platform::IniFile reads from them and
// changes in them. The read() rows cover encodings, line ends, quotes, letter case and repeated
// keys; readInt() covers numbers and defaults. writeKeepsTheRest() reads its changes back through
// the same object and then looks at the file itself.
class TestIniFile : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    QString write(const QByteArray& text)
    {
        // Every call replaces the same t.ini, so a test sees only the text it wrote last.
        const QString path = m_dir.filePath(QStringLiteral("t.ini"));
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(text);
        return path;
    }

private slots:
    void read_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << QByteArray("[File1]\nDate=2026-12-01\n") << "2026-12-01";
        QTest::newRow("case and blanks") << QByteArray("[ file1 ]\n  DATE =  2026-12-01  \n") << "2026-12-01";
        QTest::newRow("quotes removed") << QByteArray("[File1]\nDate=\"2026-12-01\"\n") << "2026-12-01";
        QTest::newRow("first one wins") << QByteArray("[File1]\nDate=a\nDate=b\n") << "a";
        QTest::newRow("other section") << QByteArray("[File2]\nDate=a\n") << "fallback";
        QTest::newRow("comment") << QByteArray("[File1]\n;Date=a\n") << "fallback";
        QTest::newRow("crlf and bom") << QByteArray("\xEF\xBB\xBF[File1]\r\nDate=x\r\n") << "x";
        QTest::newRow("chinese") << QByteArray("[File1]\nDate=二〇二六\n") << "二〇二六";
        // A file written on a Chinese Windows system: GBK, read as such.
        QTest::newRow("gbk") << QByteArray("[File1]\r\nDate=\xD6\xD0\xCE\xC4\xB0\xE6\r\n") << "中文版";
        // The text has 15 characters of two bytes each, hence 30 bytes without the closing null.
        // The FF FE mark announces the low byte first, which fits the u"" literal on a
        // little-endian machine.
        QTest::newRow("utf-16 with its mark")
            << QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(u"[File1]\nDate=x\n"), 30) << "x";
    }
    void read()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, expected);
        IniFile ini(write(text));
        QCOMPARE(ini.readString(QStringLiteral("File1"), QStringLiteral("Date"), QStringLiteral("fallback")), expected);
    }

    void readInt()
    {
        // Reading stops at the first character that is no digit, so 42abc gives 42. With no number
        // at the start, as in abc, the default 5 comes back just as for a missing key.
        IniFile ini(write("[A]\nn=42abc\nm=abc\nk=-7\n"));
        QCOMPARE(ini.readInt(QStringLiteral("A"), QStringLiteral("n"), 5), 42);
        QCOMPARE(ini.readInt(QStringLiteral("A"), QStringLiteral("m"), 5), 5);
        QCOMPARE(ini.readInt(QStringLiteral("A"), QStringLiteral("k"), 5), -7);
        QCOMPARE(ini.readInt(QStringLiteral("A"), QStringLiteral("none"), 5), 5);
    }

    void writeKeepsTheRest()
    {
        const QString path = write("; settings\n[A]\nx=1\n\n[B]\ny=2\n");
        IniFile ini(path);
        // Section and key are found without regard to case: a/X changes the x of [A], and the file
        // keeps its own spelling, x=9.
        QVERIFY(ini.writeString(QStringLiteral("a"), QStringLiteral("X"), QStringLiteral("9")));
        QVERIFY(ini.writeString(QStringLiteral("A"), QStringLiteral("z"), QStringLiteral("3")));
        QVERIFY(ini.writeString(QStringLiteral("C"), QStringLiteral("w"), QStringLiteral("4")));
        QCOMPARE(ini.readString(QStringLiteral("A"), QStringLiteral("x")), QStringLiteral("9"));
        QCOMPARE(ini.readString(QStringLiteral("A"), QStringLiteral("z")), QStringLiteral("3"));
        QCOMPARE(ini.readString(QStringLiteral("B"), QStringLiteral("y")), QStringLiteral("2"));
        QCOMPARE(ini.readString(QStringLiteral("C"), QStringLiteral("w")), QStringLiteral("4"));
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        // The new key z stands right after x, before the blank line that closes [A], and the
        // leading comment survives.
        QVERIFY(f.readAll().startsWith("; settings\n[A]\nx=9\nz=3\n"));
    }
};

ORVANTA_TEST_MAIN(TestIniFile)
#include "tst_inifile.moc"
