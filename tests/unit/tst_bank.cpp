// The bank layer on a small fixture bank: statement shapes, nulls, one-row
// tables, hostile values, concurrent writers and the error paths. And the
// shipped bank as the build makes it from the task files: its questions,
// chapters and ten fixed papers.
#include "bank/BankError.h"
#include "ui/Errors.h"
#include "bank/Connection.h"
#include "bank/Query.h"
#include "bank/Settings.h"
#include "common/TestInstall.h"
#include "common/TestMain.h"
#include "platform/IniFile.h"

#include <cmath>
#include <QDir>
#include <QMap>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QScopeGuard>

// Every test runs against its own TestInstall, a throwaway installation with a small bank of five
// questions: 101 to 103 in chapter 1, 201 and 202 in chapter 2. The code under test works through
// Connection and Query, while the results are read back through m_install, so a fault in Query's
// own reading cannot hide a wrong write. Two tests swap in a full bank and share
// checkQuestionsAndPapers.
class TestBank : public QObject {
    Q_OBJECT

    std::unique_ptr<TestInstall> m_install;

    // The shipped bank (another salt) in place of the fixture bank.
    void replaceBank()
    {
        // QFile::copy does not overwrite, so the old file has to go first. A failing QVERIFY in
        // here leaves only this helper: the test is marked as failed, but the caller runs on.
        QVERIFY(QFile::remove(m_install->bankPath()));
        QVERIFY(QFile::copy(TestPaths::stage() + QStringLiteral("/data/qmzt.db"), m_install->bankPath()));
    }

    // Chapters read through a new connection of the bank layer.
    int chapterCount()
    {
        // Nothing opens the connection by hand; activating a query is enough. A new Connection is
        // used so that the file now at the bank's path is the one being read.
        Connection c;
        Query q(c);
        q.setSql(QStringLiteral("select * from sbslist order by id"));
        q.activate();
        return q.recordCount();
    }

    // Question numbers in the order of the result. The walk moves the query's cursor and leaves it
    // at the end, so call first() before reading the query again.
    QStringList ths(Query& q)
    {
        QStringList out;
        for (q.first(); !q.eof(); q.next())
            out << q.fieldText(QStringLiteral("th"));
        return out;
    }

    // Changes the settings file of the current install, so it must run after init and before the
    // connection that is to fail is opened.
    static void setWrongPassword()
    {
        IniFile(Settings::filePath()).writeString(QStringLiteral("Bank"), QStringLiteral("Password"), QStringLiteral("wrong"));
    }

private slots:
    // Runs before every test and before every row of a data-driven one, so a row may change or
    // destroy its bank freely.
    void init()
    {
        m_install = std::make_unique<TestInstall>(QStringList{QStringLiteral("small.sql")});
        QVERIFY(m_install->isValid());
    }
    // Dropping the install here matters: the assignment in init builds the new one before it
    // releases the old, and without the reset two would exist at once.
    void cleanup() { m_install.reset(); }

    // Many statements have no blank between a parameter or a literal and the next keyword, or have
    // too many. They must work as they stand. The expected lists are compared in order.
    void selectShapes_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariantList>("params");
        QTest::addColumn<QStringList>("expected");
        const QString ch1 = QStringLiteral("第1章 浏览器");
        // No order is asked for here, yet the rows are expected in table order.
        QTest::newRow("whole table") << "select * from sbsti" << QVariantList{}
                                     << QStringList{"101", "102", "103", "201", "202"};
        QTest::newRow("chapter") << "select * from sbsti where list=? order by id" << QVariantList{ch1}
                                 << QStringList{"101", "102", "103"};
        QTest::newRow("chapter, no blank before order") << "select * from sbsti where list=?order by id"
                                                        << QVariantList{ch1} << QStringList{"101", "102", "103"};
        QTest::newRow("selected of chapter, no blanks") << "select * from sbsti where list=?and (xz='1')order by id"
                                                        << QVariantList{ch1} << QStringList{"101"};
        QTest::newRow("selected of chapter, two blanks") << "select * from sbsti where list=?and (xz='1')  order by id"
                                                         << QVariantList{ch1} << QStringList{"101"};
        QTest::newRow("wrong questions") << "select * from sbsti where (xz='1') and (fw='1')" << QVariantList{}
                                         << QStringList{"101", "201"};
        QTest::newRow("wrong questions, odd blanks") << "select * from sbsti where (xz='1') and ( fw='1')order by id"
                                                     << QVariantList{} << QStringList{"101", "201"};
        QTest::newRow("exam paper, glued") << "select * from sbsti where xz='1'order by id" << QVariantList{}
                                           << QStringList{"101", "201", "202"};
        QTest::newRow("one question") << "select * from sbsti where th=?" << QVariantList{QStringLiteral("103")}
                                      << QStringList{"103"};
        // Question 102 exists but its xz is null, so the second condition removes it and the
        // result is empty, which is no error.
        QTest::newRow("one selected question") << "select * from sbsti where th=?and (xz='1') order by id"
                                               << QVariantList{QStringLiteral("102")} << QStringList{};
        QTest::newRow("fixed paper 10") << "select * from sbsti where gdks='10'order by id" << QVariantList{}
                                        << QStringList{"202"};
        // Paper numbers are compared as whole text, so a search for 1 must not pick up question
        // 202 of paper 10.
        QTest::newRow("fixed paper 1 is not 10") << "select * from sbsti where gdks='1'order by id" << QVariantList{}
                                                 << QStringList{"101", "102"};
    }
    void selectShapes()
    {
        QFETCH(QString, sql);
        QFETCH(QVariantList, params);
        QFETCH(QStringList, expected);
        Connection c;
        Query q(c);
        q.setSql(sql, params);
        q.activate();
        // The count has to be right straight after activate, before the cursor has moved; ths then
        // walks the same rows.
        QCOMPARE(q.recordCount(), expected.size());
        QCOMPARE(ths(q), expected);
    }

    // Rows of "select * from <table>" can be edited whatever the case and the
    // blanks of that opening; other statements give read-only rows.
    void editableOpenings_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("editable");
        QTest::newRow("upper case") << "SELECT * FROM sbsti WHERE th=?" << true;
        QTest::newRow("tabs and new lines") << " \tselect\n*  from\tsbsti where th=?" << true;
        QTest::newRow("glued condition") << "select * from sbsti where(th=?)" << true;
        // This names th and the very column that gets edited, and still the row is read-only: the
        // opening of the statement decides, not the columns in it.
        QTest::newRow("columns named") << "select th, jc from sbsti where th=?" << false;
    }
    void editableOpenings()
    {
        QFETCH(QString, sql);
        QFETCH(bool, editable);
        Connection c;
        Query q(c);
        q.setSql(sql, {QStringLiteral("103")});
        q.activate();
        // All variants must find question 103 first. This way a later failure concerns editing and
        // not the select.
        QCOMPARE(q.recordCount(), 1);
        if (!editable) {
            // The refusal has to come from edit() itself, before a field can be set.
            QVERIFY_THROWS_EXCEPTION(BankError, q.edit());
            return;
        }
        q.edit();
        q.setField(QStringLiteral("jc"), QStringLiteral("77"));
        q.post();
        QCOMPARE(m_install->value(QStringLiteral("select jc from sbsti where th='103'")), QStringLiteral("77"));
    }

    // Row numbers start at 1. Moving past either end sets eof or bof but leaves the cursor on the
    // last or first row, so fields stay readable there.
    void navigation()
    {
        Connection c;
        Query q(c);
        q.setSql(QStringLiteral("select * from sbsti order by id"));
        q.activate();
        QCOMPARE(q.recNo(), 1);
        QVERIFY(!q.eof());
        q.prior();
        QVERIFY(q.bof());
        QCOMPARE(q.recNo(), 1);
        // Four steps from row 1 reach row 5, the last. Being on the last row is not yet eof; only
        // the step beyond it is.
        for (int i = 0; i < 4; ++i)
            q.next();
        QCOMPARE(q.recNo(), 5);
        QVERIFY(!q.eof());
        q.next();  // past the end: stays on the last row
        QVERIFY(q.eof());
        QCOMPARE(q.fieldText(QStringLiteral("th")), QStringLiteral("202"));
        q.setSql(QStringLiteral("select * from sbsti where th=?"), {QStringLiteral("999")});
        q.activate();
        // An empty result is at both ends at once, has row number 0 and reads its fields as empty
        // text without throwing.
        QVERIFY(q.eof() && q.bof());
        QCOMPARE(q.recNo(), 0);
        QCOMPARE(q.fieldText(QStringLiteral("ti")), QString());
    }

    // A post writes only what changed; a value equal to the one read is no
    // change, but an empty text over a null is one.
    void postWritesOnlyChanges_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("writes");
        // The values match question 103 as stored, blanks included. A comparison that trimmed the
        // text would miss the last row, where only the blanks differ.
        QTest::newRow("same text") << "zt" << QVariant(QStringLiteral(" 已完成 ")) << 0;
        QTest::newRow("same flag") << "dqwz" << QVariant(QStringLiteral("0")) << 0;
        QTest::newRow("same empty text") << "xz" << QVariant(QString()) << 0;
        QTest::newRow("empty text over null") << "ks" << QVariant(QString()) << 1;
        QTest::newRow("other text") << "zt" << QVariant(QStringLiteral("已完成")) << 1;
    }
    void postWritesOnlyChanges()
    {
        QFETCH(QString, column);
        QFETCH(QVariant, value);
        QFETCH(int, writes);
        m_install->exec(QStringLiteral("create table writes(n)"));
        // The trigger fires for every updated row, even when the new value equals the old. A count
        // of 0 therefore proves that no update was sent, which a look at the value alone could
        // not.
        m_install->exec(QStringLiteral("create trigger counted after update on sbsti begin insert into writes values(1); end"));
        Connection c;
        Query q(c);
        q.setSql(QStringLiteral("select * from sbsti where th=?"), {QStringLiteral("103")});
        q.activate();
        // quote() tells a null from an empty text and a number from its text, so the comparison
        // below also notices a change of type.
        const QString before = m_install->value(QStringLiteral("select quote(") + column + QStringLiteral(") from sbsti where th='103'"));
        q.edit();
        q.setField(column, value);
        q.post();
        QCOMPARE(m_install->value(QStringLiteral("select count(*) from writes")).toInt(), writes);
        if (writes == 0)
            QCOMPARE(m_install->value(QStringLiteral("select quote(") + column + QStringLiteral(") from sbsti where th='103'")), before);
    }

    void nullReadsAsEmpty()
    {
        Connection c;
        Query q(c);
        q.setSql(QStringLiteral("select * from sbsti where th=?"), {QStringLiteral("102")});
        q.activate();
        // A null and an empty text both read as empty. The difference still counts when writing,
        // as postWritesOnlyChanges shows.
        QCOMPARE(q.fieldText(QStringLiteral("xz")), QString());   // NULL
        QCOMPARE(q.fieldText(QStringLiteral("ks")), QString());   // ''
        QCOMPARE(q.fieldInt(QStringLiteral("jc")), 12);
        QCOMPARE(q.fieldInt(QStringLiteral("dycs")), 0);
        q.setSql(QStringLiteral("select * from sbsti where th=?"), {QStringLiteral("103")});
        q.activate();
        // Blanks around a value are kept when it is read.
        QCOMPARE(q.fieldText(QStringLiteral("zt")), QStringLiteral(" 已完成 "));
        // Text that is no number throws instead of turning into 0, and so does a column that does
        // not exist. A misspelt name thus cannot pass as an empty value.
        QVERIFY_THROWS_EXCEPTION(BankError, q.fieldInt(QStringLiteral("zt")));
        QVERIFY_THROWS_EXCEPTION(BankError, q.fieldText(QStringLiteral("nosuchcolumn")));
    }

    void oneRowTables_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("first");
        QTest::addColumn<QVariant>("second");
        // Two values are written in turn to a table that starts out empty: the first must insert
        // the row, the second must change it.
        QTest::newRow("rq") << "rq" << "rq" << QVariant(QStringLiteral("37")) << QVariant(QStringLiteral("0"));
        QTest::newRow("srf") << "srf" << "srf" << QVariant(QStringLiteral("英文输入法")) << QVariant(QStringLiteral("智能拼音"));
        // Mind the crossed names: table jl has the column jl1, and table jl1 has the column jl.
        QTest::newRow("jl") << "jl" << "jl1" << QVariant(300) << QVariant(-20);
        QTest::newRow("jl1") << "jl1" << "jl" << QVariant(245) << QVariant(0);
    }
    void oneRowTables()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(QVariant, first);
        QFETCH(QVariant, second);
        Connection c;
        Query q(c);
        q.setSql(QStringLiteral("select * from ") + table);
        q.activate();
        // The table has no row yet. Reading the field gives empty text, and edit() below turns
        // into an insert.
        QVERIFY(q.eof());
        QCOMPARE(q.fieldText(column), QString());  // read before the first write
        for (const QVariant& v : {first, second}) {
            // The select is run again each time round, so the second pass sees the row the first
            // one made and updates it.
            q.setSql(QStringLiteral("select * from ") + table);
            q.activate();
            q.edit();
            q.setField(column, v);
            q.post();
            q.deactivate();
        }
        // A count of 2 would mean that the second post inserted as well.
        QCOMPARE(m_install->value(QStringLiteral("select count(*) from ") + table), QStringLiteral("1"));
        QCOMPARE(m_install->value(QStringLiteral("select ") + column + QStringLiteral(" from ") + table),
                 second.toString());
    }

    void hostileValues_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("quote") << "O'Brien 的 '章节'";
        QTest::newRow("injection") << "x' or '1'='1";
        QTest::newRow("statement") << "'; drop table sbsti; --";
        // Catches code that builds statements by text: the question mark could be taken for a
        // parameter, and %1 for a place to be filled by QString::arg.
        QTest::newRow("percent and question mark") << "100% ? %1 %2";
    }
    // The value goes through as a parameter in a search without hits, an insert and a search that
    // must find it again unchanged.
    void hostileValues()
    {
        QFETCH(QString, value);
        Connection c;
        Query q(c);
        q.setSql(QStringLiteral("select * from sbsti where list=? order by id"), {value});
        q.activate();
        QCOMPARE(q.recordCount(), 0);
        q.setSql(QStringLiteral("select * from xxjh where list=?"), {value});
        q.activate();
        q.edit();  // empty result: inserts
        q.setField(QStringLiteral("list"), value);
        q.post();
        q.setSql(QStringLiteral("select * from xxjh where list=?"), {value});
        q.activate();
        QCOMPARE(q.recordCount(), 1);
        QCOMPARE(q.fieldText(QStringLiteral("list")), value);
        // All five questions are still there, so no part of the value was run as a statement.
        QCOMPARE(m_install->value(QStringLiteral("select count(*) from sbsti")), QStringLiteral("5"));
    }

    void updatesAndRowEdits()
    {
        Connection c;
        Query q(c);
        q.setSql(QStringLiteral("update sbsti set dqwz='2'"));
        // Statements without a result go through execute(), selects through activate(). The same
        // Query object can change from one kind to the other.
        q.execute();
        q.setSql(QStringLiteral("update sbsti set jc=''"));
        q.execute();
        QCOMPARE(m_install->column(QStringLiteral("select distinct dqwz from sbsti")), QStringList{"2"});
        QCOMPARE(m_install->column(QStringLiteral("select distinct jc from sbsti")), QStringList{""});
        q.setSql(QStringLiteral("select * from sbsti where list=?"), {QStringLiteral("第2章 邮件")});
        q.activate();
        // Rows are edited while the result is being walked. post() must leave the cursor where it
        // is, or next() would skip or repeat a row. The two fields are set in one edit.
        while (!q.eof()) {
            q.edit();
            q.setField(QStringLiteral("zt"), QString());
            q.setField(QStringLiteral("dycs"), QString());
            q.post();
            q.next();
        }
        // Chapter 2 has two questions, and both must have been changed by the loop.
        QCOMPARE(m_install->value(QStringLiteral("select count(*) from sbsti where zt='' and list=?"),
                                  {QStringLiteral("第2章 邮件")}),
                 QStringLiteral("2"));
    }

    // A question program writes its row while the trainer edits another column
    // of the same row: neither write may undo the other.
    void postKeepsOtherWriters()
    {
        Connection trainer;
        Query q(trainer);
        // The rows are read before the other connection writes, so the trainer's copy of question
        // 102 is out of date when it is edited.
        q.setSql(QStringLiteral("select * from sbsti"));
        q.activate();
        Connection program;
        Query p(program);
        p.setSql(QStringLiteral("update sbsti set zt='已完成', jc='777' where th='102'"));
        // The trainer's result is still active at this point and must not keep the bank locked
        // against the write.
        p.execute();
        q.next();  // row 102
        q.edit();
        // Only dqwz may reach the bank. A post that wrote the whole row would put the old zt and
        // jc back over the program's values.
        q.setField(QStringLiteral("dqwz"), QStringLiteral("0"));
        q.post();
        QCOMPARE(m_install->value(QStringLiteral("select zt || '/' || jc from sbsti where th='102'")),
                 QStringLiteral("已完成/777"));
    }

    // Opens after the first reuse the key derived from the file's salt; a bank
    // file replaced at the same path (new salt) must still open.
    void replacedBankStillOpens()
    {
        {
            // The second connection opens while the first is still open. The inner block then
            // closes both before the file is replaced, as Windows does not let an open file be
            // deleted.
            Connection c;
            c.useBank();
            c.open();
            Connection again;
            again.useBank();
            again.open();  // with the remembered key
        }
        replaceBank();
        QVERIFY(chapterCount() >= 3);  // the shipped chapters, not the fixture's two
    }

    // The rows the build made from content/tasks and bank/chapters.txt.
    void shippedQuestionsAndPapers()
    {
        // The bank in the stage folder and the task files in the source tree must belong together;
        // after a change to the tasks the bank has to be built again.
        replaceBank();
        checkQuestionsAndPapers(QStringLiteral(ORVANTA_SOURCE_DIR "/content/tasks"));
    }

    // With 400 tasks and more every paper has 40 questions.
    void fourHundredTasks()
    {
        QTemporaryDir dir;
        QDir().mkpath(dir.filePath(QStringLiteral("tasks")));
        const QList<int> sizes{30, 45, 33, 41, 38, 30, 35, 44, 31, 40, 37, 36};   // 440 in all
        QFile chapters(dir.filePath(QStringLiteral("chapters.txt")));
        QVERIFY(chapters.open(QIODevice::WriteOnly));
        for (int c = 1; c <= sizes.size(); ++c) {
            chapters.write(QStringLiteral("%1 第%1章 练习\n").arg(c).toUtf8());
            for (int i = 1; i <= sizes.at(c - 1); ++i) {
                // The file name is the question number, chapter * 100 + index: 101 is the first
                // question, 1236 the last. An index must stay below 100, or it would run into the
                // next chapter.
                QFile task(dir.filePath(QStringLiteral("tasks/%1.ini").arg(c * 100 + i)));
                QVERIFY(task.open(QIODevice::WriteOnly));
                task.write(QStringLiteral("; 第%1章的第%2题\n[Task]\nKind=browser.visit\n").arg(c).arg(i).toUtf8());
            }
        }
        // The file object lives on to the end of the test, so it is closed by hand: its buffered
        // lines must be on disk before mkbank reads them. The task files close at the end of each
        // turn of the loop.
        chapters.close();
        QProcess mkbank;
        mkbank.start(QStringLiteral(MKBANK_PATH),
                     {dir.filePath(QStringLiteral("out.db")), QStringLiteral("mqvrdeknopfasuxbgw47"), QStringLiteral("--chapters"),
                      chapters.fileName(), QStringLiteral("--tasks"), dir.filePath(QStringLiteral("tasks")),
                      QStringLiteral(ORVANTA_SOURCE_DIR "/content/bank/00-schema.sql"),
                      QStringLiteral(ORVANTA_SOURCE_DIR "/content/bank/30-mnkc.sql")});
        // Also false when the program could not be started, so a missing mkbank fails here and not
        // at the exit code.
        QVERIFY(mkbank.waitForFinished(60000));
        QVERIFY2(mkbank.exitCode() == 0, mkbank.readAllStandardError().constData());
        // With 440 tasks the tool has no reason to report a shortage.
        QVERIFY(!mkbank.readAllStandardOutput().contains("fewer than"));
        QVERIFY(QFile::remove(m_install->bankPath()));
        QVERIFY(QFile::copy(dir.filePath(QStringLiteral("out.db")), m_install->bankPath()));
        checkQuestionsAndPapers(dir.filePath(QStringLiteral("tasks")));
        // min(40, 440 / 10) is 40, so the limit and not the division decides the size. The number
        // is checked here as a literal, apart from the formula in the shared check.
        QCOMPARE(m_install->value(QStringLiteral("select count(*) from sbsti where gdks='7'")), QStringLiteral("40"));
    }

private:
    // Checks the bank now in the install against the task folder it was made from. The five lists
    // are read with the same order, so index i means the same question in each of them.
    void checkQuestionsAndPapers(const QString& taskDir)
    {
        const QStringList chapters = m_install->column(QStringLiteral("select list from sbslist order by id"));
        const QStringList ths = m_install->column(QStringLiteral("select th from sbsti order by id"));
        const QStringList lists = m_install->column(QStringLiteral("select list from sbsti order by id"));
        const QStringList papers = m_install->column(QStringLiteral("select gdks from sbsti order by id"));
        const QStringList texts = m_install->column(QStringLiteral("select ti from sbsti order by id"));
        const QStringList files = QDir(taskDir).entryList({QStringLiteral("*.ini")}, QDir::Files);
        const int n = int(ths.size());
        QCOMPARE(n, int(files.size()));   // one question per task file

        QMap<int, int> perChapter;
        for (int i = 0; i < n; ++i) {
            const int th = ths.at(i).toInt();
            // Strictly rising numbers also rule out duplicates.
            if (i > 0)
                QVERIFY2(th > ths.at(i - 1).toInt(), "ids follow the question numbers");
            // The range is checked first because the next line uses the number as an index: 1236 /
            // 100 = 12 reads chapters.at(11).
            QVERIFY2(th / 100 >= 1 && th / 100 <= chapters.size(), qPrintable(ths.at(i)));
            QCOMPARE(lists.at(i), chapters.at(th / 100 - 1));   // the number carries the chapter's position
            QVERIFY(!texts.at(i).trimmed().isEmpty());
            ++perChapter[th / 100];
        }

        // Ten papers of the same size, 40 once the bank has 400 questions.
        const int size = std::min(40, n / 10);
        // With fewer than ten questions the size would be 0, and the comparisons below would say
        // nothing.
        QVERIFY(size > 0);
        QMap<int, QSet<QString>> members;
        QMap<int, QMap<int, int>> chapterCount;   // paper -> chapter -> questions
        // An empty gdks is a question in no paper. That is normal: of 440 questions the papers use
        // 400.
        for (int i = 0; i < n; ++i) {
            if (papers.at(i).isEmpty())
                continue;
            const int p = papers.at(i).toInt();
            QVERIFY2(p >= 1 && p <= 10, qPrintable(papers.at(i)));
            members[p].insert(ths.at(i));   // one gdks per row: no question in two papers
            ++chapterCount[p][ths.at(i).toInt() / 100];
        }
        // Each number was found to lie in 1 to 10, so ten different ones mean that every paper
        // exists. It also keeps members[p] below from creating empty sets unnoticed.
        QCOMPARE(members.size(), 10);
        for (int p = 1; p <= 10; ++p) {
            QCOMPARE(int(members[p].size()), size);
            // Every chapter in proportion to its size.
            for (auto it = perChapter.cbegin(); it != perChapter.cend(); ++it) {
                // The share is rarely whole, so a paper may be off by less than one question. For
                // 30 of 440 it is 40 * 30 / 440, about 2.73, and 2 or 3 pass. For 44 it is exactly
                // 4, and only 4 passes.
                const double share = double(size) * it.value() / n;
                // value() gives 0 for a chapter the paper does not use, which is accepted only
                // when its share is below 1.
                const int got = chapterCount[p].value(it.key());
                QVERIFY2(std::abs(got - share) < 1.0,
                         qPrintable(QStringLiteral("paper %1, chapter %2: %3 questions, share %4").arg(p).arg(it.key()).arg(got).arg(share)));
            }
            for (int q = 1; q < p; ++q)
                QVERIFY(members[p] != members[q]);
        }
        if (n >= 400)
            QCOMPARE(size, 40);

        // The whole catalogue in its fixed order: a heading, the ten papers and a second heading,
        // twelve rows in all.
        QStringList catalogue{QStringLiteral("一、固定考试")};
        for (int p = 1; p <= 10; ++p)
            catalogue << QStringLiteral("模拟考试 %1").arg(p);
        catalogue << QStringLiteral("二、随机考试");
        QCOMPARE(m_install->column(QStringLiteral("select list from mnkc order by id")), catalogue);
        // Each paper's description names its questions.
        const QString second = m_install->value(QStringLiteral("select wy from mnkc where list=?"), {QStringLiteral("模拟考试 2")});
        for (int i = 0; i < n; ++i)
            if (papers.at(i) == QLatin1String("2"))
                QVERIFY2(second.contains(texts.at(i).toHtmlEscaped()), qPrintable(ths.at(i)));
    }

private slots:
    // A task file the bank cannot take stops the build with a clear message.
    void badTaskFilesStopTheBuild_data()
    {
        // An empty message marks the row that must succeed. In the others, the message is a part
        // of what mkbank writes to its error output.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::newRow("no task text") << "101.ini" << QByteArray("[Task]\nKind=browser.visit\n") << "the first line must be";
        // A semicolon followed only by blanks counts as no text.
        QTest::newRow("empty task text") << "101.ini" << QByteArray(";   \n[Task]\n") << "the first line must be";
        QTest::newRow("not UTF-8") << "101.ini" << QByteArray("; \xb4\xf2\xbf\xaa\n[Task]\n") << "is not UTF-8";
        // 1301 would be chapter 13, but the test lists only twelve.
        QTest::newRow("chapter not listed") << "1301.ini" << QByteArray("; 题目\n[Task]\n") << "outside the chapters";
        // Chapter 10 is listed, but its questions start at index 1, so 1000 is refused.
        QTest::newRow("index 00") << "1000.ini" << QByteArray("; 题目\n[Task]\n") << "outside the chapters";
        // The counterpart of the row above: chapter 10, question 1. It shows that four digits are
        // no fault in themselves.
        QTest::newRow("four digits") << "1001.ini" << QByteArray("; 第10章的题目\n[Task]\n") << "";
    }
    void badTaskFilesStopTheBuild()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QDir().mkpath(dir.filePath(QStringLiteral("tasks")));
        QFile chapters(dir.filePath(QStringLiteral("chapters.txt")));
        QVERIFY(chapters.open(QIODevice::WriteOnly));
        for (int c = 1; c <= 12; ++c)
            chapters.write(QStringLiteral("%1 第%1章\n").arg(c).toUtf8());
        chapters.close();
        QFile task(dir.filePath(QStringLiteral("tasks/") + name));
        QVERIFY(task.open(QIODevice::WriteOnly));
        task.write(content);
        // The file must be complete on disk before mkbank starts.
        task.close();
        QProcess mkbank;
        mkbank.start(QStringLiteral(MKBANK_PATH),
                     {dir.filePath(QStringLiteral("out.db")), QStringLiteral("pw"), QStringLiteral("--chapters"),
                      chapters.fileName(), QStringLiteral("--tasks"), dir.filePath(QStringLiteral("tasks")),
                      QStringLiteral(ORVANTA_SOURCE_DIR "/content/bank/00-schema.sql"),
                      QStringLiteral(ORVANTA_SOURCE_DIR "/content/bank/30-mnkc.sql")});
        QVERIFY(mkbank.waitForFinished(30000));
        const QString err = QString::fromUtf8(mkbank.readAllStandardError());
        // The good case ends here: a bank has been written, even from a single task.
        if (message.isEmpty()) {
            QCOMPARE(mkbank.exitCode(), 0);
            QVERIFY(QFile::exists(dir.filePath(QStringLiteral("out.db"))));
            return;
        }
        QVERIFY2(mkbank.exitCode() != 0, qPrintable(err));
        // The message has to name the file as well as the fault, so that whoever runs the build
        // knows where to look.
        QVERIFY2(err.contains(message) && err.contains(name), qPrintable(err));
        // No bank may be left behind, not even a partial one that a later build step could pick
        // up.
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("out.db"))));
    }

    void openErrors_data()
    {
        QTest::addColumn<QString>("breakage");
        QTest::addColumn<QString>("expected");
        // Each breakage has its own text for the user; the strings are parts of the message box
        // expected below.
        QTest::newRow("wrong password") << "password" << "密码错误";
        QTest::newRow("missing file") << "missing" << "找不到题库文件";
        QTest::newRow("not a bank") << "garbage" << "无法打开题库";
    }
    void openErrors()
    {
        QFETCH(QString, breakage);
        QFETCH(QString, expected);
        if (breakage == QLatin1String("password"))
            setWrongPassword();
        else if (breakage == QLatin1String("missing"))
            QFile::remove(m_install->bankPath());
        else {
            // The file is there and not empty but has no bank in it, which must be told apart from
            // a missing one.
            QFile::remove(m_install->bankPath());
            QFile f(m_install->bankPath());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(8192, 'x'));
        }
        // Drops messages from earlier rows, so the count below belongs to this one attempt.
        MessageBox::clearShown();
        Connection c;
        c.useBank();
        // The error from open() is caught in here and shown as a message box, as it would be in
        // the program; an exception that got out would fail the test.
        Errors::reported([&] { c.open(); });
        QVERIFY(!c.connected());
        // Exactly one: the fault must be neither swallowed nor reported twice.
        QCOMPARE(MessageBox::shown().size(), 1);
        QVERIFY2(MessageBox::shown().first().contains(expected), qPrintable(MessageBox::shown().first()));
        // The string that fourHundredTasks hands to mkbank must not appear in a message shown to
        // the user.
        QVERIFY(!MessageBox::shown().first().contains(QStringLiteral("mqvrdeknopfasuxbgw47")));
    }
};

// The class is declared in this source file and not in a header, so moc's output for it has to be
// included below.
ORVANTA_TEST_MAIN(TestBank)
#include "tst_bank.moc"
