// Input methods through the ibus tool (a stand-in script on PATH records what
// it is asked) and both hosting sides' choice rules.
#include "common/TestInstall.h"
#include "common/TestMain.h"

#include "bank/Connection.h"
#include "bank/Query.h"
#include "host/QuestionHost.h"
#include "platform/InputMethods.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

class TestInputMethods : public QObject {
    Q_OBJECT
private:
    QTemporaryDir tools;
    std::unique_ptr<TestInstall> install;
    // A missing file reads as empty, which means no engine was switched since the last clearLog.
    QString log() const
    {
        QFile f(tools.path() + QStringLiteral("/calls"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    void clearLog() const { QFile::remove(tools.path() + QStringLiteral("/calls")); }
    QString srf() const { return install->value(QStringLiteral("select srf from srf")); }

private slots:
    void initTestCase()
    {
        QVERIFY(tools.isValid());
        const QString script = tools.path() + QStringLiteral("/ibus");
        QFile f(script);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Engines are listed as indented "id - name" lines under their language. With an id,
        // engine appends it to the log; without one it names the current engine. Anything else
        // fails.
        f.write("#!/bin/sh\n"
                "case \"$1\" in\n"
                "  list-engine) printf 'language: 英语\\n  xkb:us::eng - 英语（美国）\\n"
                "language: 汉语\\n  libpinyin - 智能拼音\\n  table:wubi86 - 五笔86\\n' ;;\n"
                "  engine) if [ -n \"$2\" ]; then echo \"$2\" >> \"$(dirname \"$0\")/calls\"; else echo xkb:us::eng; fi ;;\n"
                "  *) exit 1 ;;\n"
                "esac\n");
        f.close();
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Prepended, so the script is found before an installed ibus.
        qputenv("PATH", (tools.path() + QStringLiteral(":") + qEnvironmentVariable("PATH")).toLocal8Bit());
        install = std::make_unique<TestInstall>(QStringList{QStringLiteral("host_questions.sql")});
        QVERIFY(install->isValid());
    }

    void init() { clearLog(); }

    void listsInputMethodsOnlySorted()
    {
        // The script lists 智能拼音 first, so this order shows the sorting; the xkb keyboard layout is
        // left out.
        QCOMPARE(platform::inputMethods().installed(), (QStringList{QStringLiteral("五笔86"), QStringLiteral("智能拼音")}));
        QCOMPARE(QuestionHost::inputMethodItems(QuestionHost::InputMethodRule::Practice),
                 (QStringList{QStringLiteral("英文输入法"), QStringLiteral("五笔86"), QStringLiteral("智能拼音")}));
        QCOMPARE(QuestionHost::inputMethodItems(QuestionHost::InputMethodRule::Exam).first(), QStringLiteral("英文"));
    }

    void activatesListedEnginesOnly()
    {
        QVERIFY(platform::inputMethods().activate(QStringLiteral("智能拼音")));
        // Only a listed display name is accepted. This text begins with a real engine id and is
        // still refused.
        QVERIFY(!platform::inputMethods().activate(QStringLiteral("libpinyin; rm -rf /")));
        QVERIFY(!platform::inputMethods().activate(QStringLiteral("英语（美国）")));
        platform::inputMethods().activateDefault();
        // Two lines for four calls: the refused names never reached the tool.
        QCOMPARE(log(), QStringLiteral("libpinyin\nxkb:us::eng\n"));
    }

    void practiceRecordsWithoutSwitching()
    {
        Connection c;
        c.useBank();
        Query q(c);
        QCOMPARE(QuestionHost::chooseInputMethod(QuestionHost::InputMethodRule::Practice, q, QStringLiteral("五笔86")), QStringLiteral("五笔86"));
        QCOMPARE(srf(), QStringLiteral("五笔86"));
        // An empty choice returns empty and leaves the recorded method alone.
        QVERIFY(QuestionHost::chooseInputMethod(QuestionHost::InputMethodRule::Practice, q, QString()).isEmpty());
        QCOMPARE(srf(), QStringLiteral("五笔86"));
        QCOMPARE(log(), QString());
    }

    void examActivatesAndRecords()
    {
        Connection c;
        c.useBank();
        Query q(c);
        QCOMPARE(QuestionHost::chooseInputMethod(QuestionHost::InputMethodRule::Exam, q, QStringLiteral("五笔86")), QStringLiteral("五笔86"));
        QCOMPARE(srf(), QStringLiteral("五笔86"));
        // The exam menu's 英文 switches to the default engine and is recorded and returned under its
        // longer name.
        QCOMPARE(QuestionHost::chooseInputMethod(QuestionHost::InputMethodRule::Exam, q, QStringLiteral("英文")), QStringLiteral("英文输入法"));
        QCOMPARE(srf(), QStringLiteral("英文输入法"));
        QCOMPARE(log(), QStringLiteral("table:wubi86\nxkb:us::eng\n"));
        // Choosing replaces the one row instead of adding another.
        QCOMPARE(install->value(QStringLiteral("select count(*) from srf")), QStringLiteral("1"));
    }
};

ORVANTA_TEST_MAIN(TestInputMethods)
#include "tst_inputmethods.moc"
