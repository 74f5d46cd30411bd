// Where the learner's bank and files live: in place for a portable
// installation, in the learner's data folder for a shared one (copied at the
// first start, even when the installation folder is writable); a newer
// shipped bank merged into the learner's, which keeps the learner's own
// columns and tables; a failed merge that loses nothing; the question
// program on the same bank as the trainer.
#include "bank/BankError.h"
#include "bank/Connection.h"
#include "bank/LearnerData.h"
#include "bank/Query.h"
#include "bank/Settings.h"
#include "common/TestInstall.h"
#include "common/TestMain.h"
#include "platform/IniFile.h"
#include "platform/InstallDir.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {
// Gives the hex digest of the whole file, for checking that a bank stayed the same byte for byte.
// A file that can't be opened gives "(missing)", which no digest can equal, so comparing it with
// the hash of a file that was read fails.
QByteArray sha256Of(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "(missing)";
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
}

// Runs one statement that returns no rows, on the bank at the given path instead of the one
// useBank() would choose. The connection lives only for this call, so none is held here when a
// test goes on to hash the bank or call prepare().
void exec(const QString& bank, const QString& sql, const QVariantList& params = {})
{
    Connection c;
    c.setDatabase(bank, Settings::bankPassword());
    Query q(c);
    q.setSql(sql, params);
    q.execute();
}

// Collects the first field of every row in the order of the select, so a select of several rows
// needs an "order by" for a stable comparison. No rows give an empty list.
QStringList column(const QString& bank, const QString& sql)
{
    Connection c;
    c.setDatabase(bank, Settings::bankPassword());
    Query q(c);
    q.setSql(sql);
    q.activate();
    QStringList out;
    while (!q.eof()) {
        out << q.fieldTextAt(0);
        q.next();
    }
    return out;
}

// One row of a select, its columns joined by "|".
QString row(const QString& bank, const QString& sql)
{
    Connection c;
    c.setDatabase(bank, Settings::bankPassword());
    Query q(c);
    q.setSql(sql);
    q.activate();
    QStringList out;
    // Nothing calls next(), so only the first row is read. Empty fields keep their place: seven
    // columns with only the first filled give the text and six bars. A select without rows gives
    // an empty string.
    for (int i = 0; !q.eof() && i < q.fieldNames().size(); ++i)
        out << q.fieldTextAt(i);
    return out.join(QLatin1Char('|'));
}
}  // namespace

// Each test gets a fresh installation with the merge_v1 bank and an empty temporary home, set up
// by init() and removed by cleanup(). Most of them then act as a trainer start by calling
// LearnerData::prepare() and compare banks by hash or by select. The merge tests go further:
// prepare() copies the first bank, the learner's bank is changed, shipBank() replaces the shipped
// one, and a second prepare() has to deal with both.
class TestLearnerData : public QObject {
    Q_OBJECT
    std::unique_ptr<TestInstall> m_install;
    // Stands in for the user's home: HOME and XDG_DATA_HOME point into it, so the tests leave the
    // real learner's data alone. shipBank() also builds its banks here.
    std::unique_ptr<QTemporaryDir> m_home;
    QByteArray m_savedHome, m_savedData;

    // Holds for the XDG_DATA_HOME that init() sets; whereFilesLive() changes the variable and
    // works out its own folder. The closing slash matters, since callers append names directly.
    QString dataFolder() const { return m_home->path() + QStringLiteral("/data/orvanta/"); }
    void setPortable(bool portable)
    {
        IniFile(Settings::filePath()).writeString(QStringLiteral("Install"), QStringLiteral("Portable"),
                                                  portable ? QStringLiteral("1") : QStringLiteral("0"));
    }
    // The installation brings another shipped bank, as a newer package does.
    void shipBank(const QStringList& fixtures)
    {
        const QString fresh = m_home->path() + QStringLiteral("/shipped.db");
        QFile::remove(fresh);
        TestPaths::buildBank(fresh, fixtures);
        // QFile::copy() doesn't overwrite an existing file, so the old bank has to go first.
        QFile::remove(m_install->bankPath());
        QVERIFY(QFile::copy(fresh, m_install->bankPath()));
    }
    // The learner's progress on the older bank.
    void work(const QString& bank)
    {
        // 103 is missing from the newer bank, so its mark has to vanish with the question, while
        // that of 101 has to stay.
        exec(bank, QStringLiteral("update sbsti set zt = '已完成' where th in ('101', '103')"));
        exec(bank, QStringLiteral("update sbsti set xz = '1', fw = '1', ks = '1', bs = '(已标识)', dqwz = '2' where th = '102'"));
        // jc is filled by a running question program, as questionProgramUsesLearnerBank() shows.
        // The 777 is there to prove that a merge doesn't carry it over.
        exec(bank, QStringLiteral("update sbsti set xz = '1', fw = '1', dqwz = '2', jc = '777' where th = '201'"));
        // The mark is part of the chapter's name itself, so the merge has to recognise the chapter
        // in spite of the added text.
        exec(bank, QStringLiteral("update xxjh set list = list || '|已完成|' where list = '浏览器基础'"));
        exec(bank, QStringLiteral("insert into rq (rq) values ('30')"));
        exec(bank, QStringLiteral("insert into ksrq (ksrq) values ('2027-06-01')"));
        exec(bank, QStringLiteral("insert into srf (srf) values ('英文输入法')"));
        exec(bank, QStringLiteral("insert into jl (jl, jl1) values (100, 200)"));
        // Table jl1 has the same column names as jl; the different numbers would show a mix-up of
        // the two.
        exec(bank, QStringLiteral("insert into jl1 (jl, jl1) values (10, 20)"));
        exec(bank, QStringLiteral("insert into ksjl (kssj, sjmc, tms, zqs, df, ysfz, sjwt, jg) values "
                                  "('2027-01-05T10:00:00', '模拟考试 1', 2, 1, 50, 12, '', '101:R,102:W')"));
        // A table the learner's bank didn't have before, to check that the merge keeps more than a
        // fixed set of tables.
        exec(bank, QStringLiteral("create table bj (th TEXT, note TEXT)"));
        exec(bank, QStringLiteral("insert into bj (th, note) values ('101', '记得先打开工具菜单')"));
    }

private slots:
    // Runs before every test and every data row. The environment is saved and redirected before
    // the installation is made and before any test asks for the data folder. Each test starts as a
    // shared installation.
    void init()
    {
        m_savedHome = qgetenv("HOME");
        m_savedData = qgetenv("XDG_DATA_HOME");
        m_home = std::make_unique<QTemporaryDir>();
        qputenv("HOME", QFile::encodeName(m_home->path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home->path() + QStringLiteral("/data")));
        m_install = std::make_unique<TestInstall>(QStringList{QStringLiteral("merge_v1.sql")});
        QVERIFY(m_install->isValid());
        setPortable(false);
    }
    // Runs after a failed test too. Restoring both variables lets the next init() save the
    // original values and not the path of a deleted folder.
    void cleanup()
    {
        m_install.reset();
        m_home.reset();
        qputenv("HOME", m_savedHome);
        qputenv("XDG_DATA_HOME", m_savedData);
    }

    // Portable: everything in place. Shared: the learner's data folder, by the
    // base directory rules; the trainer's connection and tmp.ini agree.
    void whereFilesLive_data()
    {
        QTest::addColumn<bool>("portable");
        QTest::addColumn<QString>("dataHome");   // XDG_DATA_HOME; "-" unset
        QTest::addColumn<QString>("expected");   // "install", or relative to the temporary home
        QTest::newRow("portable") << true << "" << "install";
        QTest::newRow("shared") << false << "/data" << "/data/orvanta/";
        QTest::newRow("shared, no XDG_DATA_HOME") << false << "-" << "/.local/share/orvanta/";
        // The base directory rules accept only absolute paths, so "rel" is ignored and the default
        // below HOME applies.
        QTest::newRow("shared, relative XDG_DATA_HOME") << false << "rel" << "/.local/share/orvanta/";
    }
    void whereFilesLive()
    {
        QFETCH(bool, portable);
        QFETCH(QString, dataHome);
        QFETCH(QString, expected);
        setPortable(portable);
        if (dataHome == QLatin1String("-"))
            qunsetenv("XDG_DATA_HOME");
        else if (dataHome.startsWith(QLatin1Char('/')))
            qputenv("XDG_DATA_HOME", QFile::encodeName(m_home->path() + dataHome));
        else
            qputenv("XDG_DATA_HOME", dataHome.toUtf8());
        const QString folder = expected == QLatin1String("install") ? m_install->path() : m_home->path() + expected;
        QCOMPARE(LearnerData::portable(), portable);
        QCOMPARE(LearnerData::folder(), folder);
        QCOMPARE(LearnerData::bankPath(), folder + QStringLiteral("data/qmzt.db"));
        QCOMPARE(LearnerData::file(QStringLiteral("tmp.ini")), folder + QStringLiteral("tmp.ini"));
        QCOMPARE(LearnerData::shippedBankPath(), m_install->bankPath());
        // prepare() hasn't run, so a shared row has no learner's bank yet; what counts is the path
        // the connection chooses.
        Connection c;
        c.useBank();
        QCOMPARE(c.databasePath(), folder + QStringLiteral("data/qmzt.db"));
    }

    // The first start copies the shipped bank into the learner's own folder,
    // though the installation folder is writable here; what the trainer
    // writes then never reaches the installation.
    void firstStartCopiesShippedBank()
    {
        QVERIFY(QFileInfo(m_install->path()).isWritable());
        const QByteArray shipped = sha256Of(m_install->bankPath());
        // prepare() returns the message for the learner; an empty one means there is nothing to
        // tell.
        QCOMPARE(LearnerData::prepare(), QString());
        const QString bank = LearnerData::bankPath();
        QCOMPARE(bank, dataFolder() + QStringLiteral("data/qmzt.db"));
        QCOMPARE(sha256Of(bank), shipped);
        // The mask leaves only the read bits of group and others, and none may be set: 0700
        // passes, 0755 fails.
        QCOMPARE(QFileInfo(dataFolder()).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());
        QCOMPARE(QFileInfo(bank).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());

        Connection c;
        c.useBank();
        Query q(c);
        q.setSql(QStringLiteral("update sbsti set zt = '已完成', dqwz = '0' where th = '101'"));
        q.execute();
        c.close();
        QCOMPARE(column(bank, QStringLiteral("select zt from sbsti where th = '101'")), QStringList{QStringLiteral("已完成")});
        QCOMPARE(sha256Of(m_install->bankPath()), shipped);
        // A journal or a second copy beside the shipped bank would show up in this list.
        QCOMPARE(QDir(m_install->path() + QStringLiteral("data")).entryList(QDir::Files), QStringList{QStringLiteral("qmzt.db")});
    }

    // Later starts keep the learner's bank as it is.
    void laterStartKeepsProgress()
    {
        LearnerData::prepare();
        exec(LearnerData::bankPath(), QStringLiteral("update sbsti set zt = '已完成' where th = '102'"));
        QCOMPARE(LearnerData::prepare(), QString());
        QCOMPARE(column(LearnerData::bankPath(), QStringLiteral("select zt from sbsti where th = '102'")),
                 QStringList{QStringLiteral("已完成")});
        // A merge leaves a .bak behind, so its absence shows that an unchanged shipped bank
        // started none.
        QVERIFY(!QFileInfo::exists(LearnerData::bankPath() + QStringLiteral(".bak")));
    }

    // A newer package's bank: new questions, texts and papers come in; the
    // learner's columns and tables stay.
    void newerPackageIsMerged()
    {
        LearnerData::prepare();
        const QString bank = LearnerData::bankPath();
        work(bank);
        // Taken after work(), because the backup has to hold the learner's progress and not the
        // bank as first copied.
        const QByteArray before = sha256Of(bank);
        shipBank({QStringLiteral("merge_v2.sql")});
        const QString notice = LearnerData::prepare();
        QVERIFY2(notice.isEmpty(), qPrintable(notice));

        // Content of the new package.
        QCOMPARE(column(bank, QStringLiteral("select th from sbsti order by id")),
                 QStringList({"101", "102", "104", "201", "301"}));
        QCOMPARE(column(bank, QStringLiteral("select ti || '/' || gdks from sbsti order by id")),
                 QStringList({"打开浏览器的主页/1", "设置主页/3", "整理收藏夹/2", "发送邮件/2", "设置安全级别/3"}));
        QCOMPARE(column(bank, QStringLiteral("select list from sbslist order by id")).size(), 3);
        QCOMPARE(column(bank, QStringLiteral("select wy from mnkc order by id")),
                 QStringList({"<p>固定</p>", "<p>一 新</p>", "<p>二 新</p>", "<p>三</p>"}));
        QCOMPARE(column(bank, QStringLiteral("select wy from kszn order by id")),
                 QStringList({"<h1>新简介</h1>", "<h1>流程</h1>"}));
        QCOMPARE(column(bank, QStringLiteral("select spname from wlktsp order by id")), QStringList({"a.swf", "b.swf"}));

        // The learner's own: progress, the exam's state, marks, plan, dates, history.
        QCOMPARE(row(bank, QStringLiteral("select zt, xz, fw, ks, bs, dqwz, jc from sbsti where th = '101'")),
                 QStringLiteral("已完成||||||"));
        // The first field is empty because 102 was never finished, the last because jc is not
        // kept; the exam's five columns between them are.
        QCOMPARE(row(bank, QStringLiteral("select zt, xz, fw, ks, bs, dqwz, jc from sbsti where th = '102'")),
                 QStringLiteral("|1|1|1|(已标识)|2|"));
        QCOMPARE(row(bank, QStringLiteral("select zt, xz, fw, ks, bs, dqwz, jc from sbsti where th = '201'")),
                 QStringLiteral("|1|1|||2|"));
        // 104 comes only with the newer bank, so all seven columns are empty and just the six bars
        // remain.
        QCOMPARE(row(bank, QStringLiteral("select zt, xz, fw, ks, bs, dqwz, jc from sbsti where th = '104'")),
                 QStringLiteral("||||||"));
        // Name and text come from different sides: the learner's marked name stays, while its page
        // is the new one.
        QCOMPARE(column(bank, QStringLiteral("select list || '/' || wy from xxjh order by id")),
                 QStringList({"浏览器基础|已完成|/<h1>新</h1>", "收发邮件/<h1>邮件</h1>", "网络安全/<h1>安全</h1>"}));
        QCOMPARE(column(bank, QStringLiteral("select rq from rq")), QStringList{"30"});
        QCOMPARE(column(bank, QStringLiteral("select ksrq from ksrq")), QStringList{"2027-06-01"});
        QCOMPARE(column(bank, QStringLiteral("select srf from srf")), QStringList{"英文输入法"});
        QCOMPARE(row(bank, QStringLiteral("select jl, jl1 from jl")), QStringLiteral("100|200"));
        QCOMPARE(row(bank, QStringLiteral("select jl, jl1 from jl1")), QStringLiteral("10|20"));
        QCOMPARE(row(bank, QStringLiteral("select sjmc, zqs, jg from ksjl")), QStringLiteral("模拟考试 1|1|101:R,102:W"));
        QCOMPARE(row(bank, QStringLiteral("select th, note from bj")), QStringLiteral("101|记得先打开工具菜单"));

        // The bank as it was stays beside it; the next start changes nothing.
        QCOMPARE(sha256Of(bank + QStringLiteral(".bak")), before);
        // 301 arrived with the merge. Progress on it must outlast another start with the same
        // shipped bank.
        exec(bank, QStringLiteral("update sbsti set zt = '已完成' where th = '301'"));
        QCOMPARE(LearnerData::prepare(), QString());
        QCOMPARE(column(bank, QStringLiteral("select zt from sbsti where th = '301'")), QStringList{"已完成"});
        QCOMPARE(QDir(dataFolder() + QStringLiteral("data")).entryList({QStringLiteral("*.new*")}, QDir::Files), QStringList());
    }

    // A learner's bank that cannot be merged is left exactly as it is, and the
    // learner is told.
    void failedMergeLosesNothing()
    {
        LearnerData::prepare();
        const QString bank = LearnerData::bankPath();
        QFile f(bank);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(8192, '\x5a'));
        // Closing writes out what QFile still buffers; otherwise the hash below could be that of
        // an incomplete file.
        f.close();
        const QByteArray before = sha256Of(bank);
        // A different shipped bank is what makes the next prepare() attempt a merge; with the same
        // one it would leave the learner's bank alone.
        shipBank({QStringLiteral("merge_v2.sql")});
        const QString notice = LearnerData::prepare();
        QVERIFY2(notice.contains(QStringLiteral("原有题库")), qPrintable(notice));
        QCOMPARE(sha256Of(bank), before);
        // The pattern would also match a backup or a working copy next to the bank, so a failed
        // merge must leave neither.
        QCOMPARE(QDir(dataFolder() + QStringLiteral("data")).entryList({QStringLiteral("qmzt.db*")}, QDir::Files),
                 QStringList{QStringLiteral("qmzt.db")});
    }

    // No shipped bank and none of the learner's: a clear message.
    void noBankAtAll()
    {
        QFile::remove(m_install->bankPath());
        try {
            // With no bank to go on with, prepare() throws, whereas after a failed merge it
            // returns a notice. The home is new for each test, so there is no earlier copy to fall
            // back on.
            LearnerData::prepare();
            QFAIL("no error");
        } catch (const BankError& e) {
            QVERIFY(e.message().contains(QStringLiteral("找不到题库文件")));
        }
    }

    // The question program, started by the trainer with the learner's
    // environment, finds the very same bank.
    void questionProgramUsesLearnerBank()
    {
        LearnerData::prepare();
        m_install->linkQuestionPrograms({QStringLiteral("101")});
        QProcess qm;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_home->path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_home->path() + QStringLiteral("/data"));
        qm.setProcessEnvironment(env);
        qm.start(m_install->path() + QStringLiteral("qmti/Internet101/qm"), {});
        QVERIFY(qm.waitForStarted());
        // The program fills jc some time after its start, so the learner's bank is asked again and
        // again, for up to 20 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!row(LearnerData::bankPath(), QStringLiteral("select jc from sbsti where th = '101'")).isEmpty(),
                                 20000);
        // The same question in the installation's bank must stay untouched.
        QCOMPARE(m_install->value(QStringLiteral("select jc from sbsti where th = '101'")), QString());
        qm.kill();
        // Waits until the killed program is gone, so that it no longer uses the folders cleanup()
        // removes.
        qm.waitForFinished();
    }
};

ORVANTA_TEST_MAIN(TestLearnerData)
#include "tst_learnerdata.moc"
