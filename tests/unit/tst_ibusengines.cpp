// Reading the engine list of the ibus tool: input methods only, by display name.
#include "common/TestMain.h"
#include "platform/InputMethods.h"


// Passes literal engine listings to platform::parseIbusEngineList() and checks the hash it
// returns, which leads from display name to engine id. No ibus has to be installed for this.
class TestIBusEngines : public QObject {
    Q_OBJECT
private slots:
    void parsesInputMethodsOnly()
    {
        const QString output = QStringLiteral(
            "language: 英语\n"
            "  xkb:us::eng - 英语（美国）\n"
            "  xkb:gb:extd:eng - 英语（英国，扩展）\n"
            "language: 汉语\n"
            "  libpinyin - 智能拼音\n"
            "  table:wubi86 - 五笔86\n"
            "  rime - 中州韵   \n"
            "garbage without a dash\n");
        const QHash<QString, QString> engines = platform::parseIbusEngineList(output);
        // Of the eight lines, two language headings, two xkb layouts and the line without a dash
        // drop out. The lookups below also show that an id keeps its colon and that blanks after a
        // name are cut.
        QCOMPARE(engines.size(), 3);
        QCOMPARE(engines.value(QStringLiteral("智能拼音")), QStringLiteral("libpinyin"));
        QCOMPARE(engines.value(QStringLiteral("五笔86")), QStringLiteral("table:wubi86"));
        QCOMPARE(engines.value(QStringLiteral("中州韵")), QStringLiteral("rime"));
    }

    void emptyOutputMeansEnglishOnly()
    {
        QVERIFY(platform::parseIbusEngineList(QString()).isEmpty());
        QVERIFY(platform::parseIbusEngineList(QStringLiteral("language: 英语\n  xkb:us::eng - 英语（美国）\n")).isEmpty());
    }
};

ORVANTA_TEST_MAIN(TestIBusEngines)
#include "tst_ibusengines.moc"
