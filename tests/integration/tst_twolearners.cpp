// Two learners of one machine: the real trainer of one shared installation
// runs for two user ids at once (setpriv; the suite runs as root, who could
// write anywhere), each with a home of its own. Each learner gets a bank of
// their own in their own data folder, though the installation folder is
// writable by everybody here; the second learner's start, practice run mode
// and question program leave the first learner's running exam alone, and
// the installation's bank stays as shipped.
#include "bank/Connection.h"
#include "bank/Query.h"
#include "bank/Settings.h"
#include "common/TestInstall.h"
#include "common/TestMain.h"
#include "platform/IniFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QString kPassword = QStringLiteral("mqvrdeknopfasuxbgw47");

QByteArray sha256Of(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "(missing)";
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
}

QStringList rows(const QString& bank, const QString& sql)
{
    Connection c;
    c.setDatabase(bank, kPassword);
    Query q(c);
    q.setSql(sql);
    q.activate();
    QStringList out;
    while (!q.eof()) {
        QStringList fields;
        for (int i = 0; i < q.fieldNames().size(); ++i)
            fields << q.fieldTextAt(i);
        out << fields.join(QLatin1Char('|'));
        q.next();
    }
    return out;
}

void exec(const QString& bank, const QString& sql)
{
    Connection c;
    c.setDatabase(bank, kPassword);
    Query q(c);
    q.setSql(sql);
    q.execute();
}

bool run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

struct Learner {
    uint uid = 0;
    QString home;
    QProcessEnvironment env;
    QString bank() const { return home + QStringLiteral("/.local/share/orvanta/data/qmzt.db"); }
};
}  // namespace

class TestTwoLearners : public QObject {
    Q_OBJECT
    QTemporaryDir m_root;
    QString m_inst;
    Learner m_a, m_b;
    QList<QProcess*> m_processes;

    Learner makeLearner(uint uid, const QString& name)
    {
        Learner l;
        l.uid = uid;
        l.home = m_root.filePath(name);
        for (const char* sub : {"", "/.local/share", "/.config", "/.cache", "/run"})
            QDir().mkpath(l.home + QLatin1String(sub));
        l.env = QProcessEnvironment::systemEnvironment();
        for (const char* drop : {"DBUS_SESSION_BUS_ADDRESS", "TMPDIR", "XDG_DATA_DIRS", "SESSION_MANAGER"})
            l.env.remove(QLatin1String(drop));
        l.env.insert(QStringLiteral("HOME"), l.home);
        l.env.insert(QStringLiteral("USER"), name);
        l.env.insert(QStringLiteral("LOGNAME"), name);
        l.env.insert(QStringLiteral("XDG_DATA_HOME"), l.home + QStringLiteral("/.local/share"));
        l.env.insert(QStringLiteral("XDG_CONFIG_HOME"), l.home + QStringLiteral("/.config"));
        l.env.insert(QStringLiteral("XDG_CACHE_HOME"), l.home + QStringLiteral("/.cache"));
        l.env.insert(QStringLiteral("XDG_RUNTIME_DIR"), l.home + QStringLiteral("/run"));
        // The display's key, readable by the learner.
        const QString auth = qEnvironmentVariable("XAUTHORITY");
        if (!auth.isEmpty() && QFile::copy(auth, l.home + QStringLiteral("/.Xauthority")))
            l.env.insert(QStringLiteral("XAUTHORITY"), l.home + QStringLiteral("/.Xauthority"));
        run(QStringLiteral("chown"), {QStringLiteral("-R"), QStringLiteral("%1:%1").arg(uid), l.home});
        ::chmod(QFile::encodeName(l.home).constData(), 0700);
        ::chmod(QFile::encodeName(l.home + QStringLiteral("/run")).constData(), 0700);
        return l;
    }

    // A program of the installation started as the learner.
    QProcess* startAs(const Learner& l, const QString& program)
    {
        auto* p = new QProcess(this);
        p->setProcessEnvironment(l.env);
        p->setWorkingDirectory(l.home);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QStringLiteral("setpriv"), {QStringLiteral("--reuid=%1").arg(l.uid), QStringLiteral("--regid=%1").arg(l.uid),
                                             QStringLiteral("--clear-groups"), QStringLiteral("--"), program});
        m_processes << p;
        return p;
    }

    // The learner's trainer has made its bank and been through its start:
    // guided practice has set every row's run mode to practice.
    bool startedPractice(const Learner& l)
    {
        if (!QFileInfo::exists(l.bank() + QStringLiteral("-wal")))   // opened by the learner's own trainer
            return false;
        const QStringList modes = rows(l.bank(), QStringLiteral("select dqwz from sbsti"));
        return !modes.isEmpty() && modes.count(QStringLiteral("0")) == modes.size();
    }

private slots:
    void initTestCase()
    {
        if (::geteuid() != 0)
            QSKIP("two learners need two user ids: run as root (as the suite does)");
        ::chmod(QFile::encodeName(m_root.path()).constData(), 0755);
        m_inst = m_root.filePath(QStringLiteral("inst"));
        QVERIFY(run(QStringLiteral("cp"), {QStringLiteral("-a"), TestPaths::stage(), m_inst}));
        for (const char* gone : {"/tmp.ini", "/data/qmzt.db-wal", "/data/qmzt.db-shm"})
            QFile::remove(m_inst + QLatin1String(gone));
        IniFile ini(m_inst + QStringLiteral("/orvanta.ini"));
        ini.writeString(QStringLiteral("Install"), QStringLiteral("Portable"), QStringLiteral("0"));
        ini.writeString(QStringLiteral("Update"), QStringLiteral("BaseAddress"), QStringLiteral("http://127.0.0.1:1/"));
        // Writable by everybody: a shared installation does not write there all the same.
        QVERIFY(run(QStringLiteral("chmod"), {QStringLiteral("-R"), QStringLiteral("a+rwX"), m_inst}));
        m_a = makeLearner(47101, QStringLiteral("learner-a"));
        m_b = makeLearner(47102, QStringLiteral("learner-b"));
    }
    void cleanupTestCase()
    {
        for (QProcess* p : std::as_const(m_processes)) {
            p->kill();
            p->waitForFinished(10000);
        }
    }

    void eachLearnerHasTheirOwnBank()
    {
        const QString shipped = m_inst + QStringLiteral("/data/qmzt.db");
        const QByteArray shippedSum = sha256Of(shipped);

        // The first learner's trainer starts, then sits an exam: every row in
        // exam mode, a paper chosen, one question solved in the exam and one
        // completed in practice earlier.
        QProcess* a = startAs(m_a, m_inst + QStringLiteral("/orvanta"));
        QTRY_VERIFY_WITH_TIMEOUT(startedPractice(m_a), 60000);
        const QString firstTh = rows(m_a.bank(), QStringLiteral("select th from sbsti order by id limit 1")).value(0);
        exec(m_a.bank(), QStringLiteral("update sbsti set dqwz = '2', xz = '', fw = '', ks = '', jc = ''"));
        exec(m_a.bank(), QStringLiteral("update sbsti set xz = '1' where id in (select id from sbsti order by id limit 3)"));
        exec(m_a.bank(), QStringLiteral("update sbsti set fw = '1', ks = '1', zt = '已完成' where th = '%1'").arg(firstTh));
        const QString all = QStringLiteral("select * from sbsti order by id");
        const QStringList examRows = rows(m_a.bank(), all);

        // The second learner starts the trainer meanwhile, in practice, and
        // opens the same question.
        QProcess* b = startAs(m_b, m_inst + QStringLiteral("/orvanta"));
        QTRY_VERIFY_WITH_TIMEOUT(startedPractice(m_b), 60000);
        startAs(m_b, m_inst + QStringLiteral("/qmti/Internet") + firstTh + QStringLiteral("/qm"));
        const QString jcOfFirst = QStringLiteral("select jc from sbsti where th = '%1'").arg(firstTh);
        QTRY_VERIFY_WITH_TIMEOUT(!rows(m_b.bank(), jcOfFirst).value(0).isEmpty(), 30000);
        QCOMPARE(a->state(), QProcess::Running);
        QCOMPARE(b->state(), QProcess::Running);

        // Neither touched the other's rows.
        QCOMPARE(rows(m_a.bank(), all), examRows);
        QCOMPARE(rows(m_b.bank(), QStringLiteral("select count(*) from sbsti where dqwz = '2' or xz = '1' or zt <> ''")),
                 QStringList{QStringLiteral("0")});

        // Each bank is its learner's own file; the installation's is untouched.
        for (const Learner* l : {&m_a, &m_b}) {
            struct stat st {};
            QCOMPARE(::stat(QFile::encodeName(l->bank()).constData(), &st), 0);
            QCOMPARE(uint(st.st_uid), l->uid);
            QCOMPARE(int(st.st_mode & 077), 0);
        }
        QCOMPARE(sha256Of(shipped), shippedSum);
        QCOMPARE(QDir(m_inst + QStringLiteral("/data")).entryList(QDir::Files), QStringList{QStringLiteral("qmzt.db")});
        QVERIFY(!QFileInfo::exists(m_inst + QStringLiteral("/tmp.ini")));
    }
};

ORVANTA_TEST_MAIN(TestTwoLearners)
#include "tst_twolearners.moc"
