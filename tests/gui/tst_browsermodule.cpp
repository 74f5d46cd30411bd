// The browser engine lives in a module of its own: a trainer whose module is
// missing says so and keeps its lists working.
#include "app/Forms.h"
#include "app/MessageBox.h"
#include "common/TestInstall.h"
#include "common/TestMain.h"
#include "content/ExamDateDialog.h"
#include "content/ExamGuide.h"
#include "content/StudyPlan.h"
#include "platform/Modules.h"

#include <QFile>
#include <QListWidget>

class TestBrowserModule : public QObject {
    Q_OBJECT
    std::unique_ptr<TestInstall> m_install;
    std::unique_ptr<QWidget> m_panel;

private slots:
    void initTestCase()
    {
        m_install = std::make_unique<TestInstall>();
        QVERIFY(m_install->isValid());
        QVERIFY(QFile::remove(m_install->path() + QStringLiteral("liborvanta_html.so")));
        Forms::szsj = new Tszsj(nullptr);
        m_panel = std::make_unique<QWidget>();
        m_panel->resize(1000, 645);
        m_panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
    }

    void cleanupTestCase()
    {
        m_panel.reset();
        delete Forms::szsj;
        Forms::szsj = nullptr;
    }

    void missingModuleGivesTheReason()
    {
        QString reason;
        QVERIFY(!platform::moduleSymbol(QStringLiteral("orvanta_html"), "orvanta_create_html_view", &reason));
        QVERIFY(!reason.isEmpty());
    }

    void listsWorkWithoutPages_data()
    {
        QTest::addColumn<bool>("plan");
        QTest::newRow("study plan") << true;
        QTest::newRow("exam guide") << false;
    }
    void listsWorkWithoutPages()
    {
        QFETCH(bool, plan);
        MessageBox::clearShown();
        ModuleForm* form = plan ? static_cast<ModuleForm*>(new Txxjh()) : new Tkszn();
        OrvantaApplication::reported([&] { form->showInPanel(m_panel.get()); });
        QCOMPARE(MessageBox::shown().size(), 1);
        QVERIFY2(MessageBox::shown().first().contains(QStringLiteral("无法加载网页显示组件")),
                 qPrintable(MessageBox::shown().first()));
        const QString table = plan ? QStringLiteral("xxjh") : QStringLiteral("kszn");
        auto* list = form->findChild<QListWidget*>(QStringLiteral("ListBox1"));
        QVERIFY(list);
        QCOMPARE(list->count(), m_install->value(QStringLiteral("select count(*) from ") + table).toInt());
        QVERIFY(list->count() > 0);
        // Choosing another entry does no harm either.
        list->setCurrentRow(1);
        QCOMPARE(MessageBox::shown().size(), 1);
        delete form;
    }
};

ORVANTA_TEST_MAIN(TestBrowserModule)
#include "tst_browsermodule.moc"
