#include "platform/InputMethods.h"

#include <QCollator>
#include <QHash>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <optional>

namespace platform {
namespace {
constexpr int kIbusTimeoutMs = 3000;

// Input methods through the ibus command-line tool. Only the listed engines
// are ever passed to it, so no outside text becomes an argument.
class IBusInputMethods final : public InputMethodService {
public:
    QStringList installed() override
    {
        load();
        return m_names;
    }

    bool activate(const QString& name) override
    {
        load();
        const auto it = m_engines.constFind(name);
        if (it == m_engines.cend())
            return false;
        return run({QStringLiteral("engine"), it.value()}).has_value();
    }

    void activateDefault() override
    {
        load();
        if (!m_default.isEmpty())
            run({QStringLiteral("engine"), m_default});
    }

private:
    std::optional<QString> run(const QStringList& args) const
    {
        if (m_program.isEmpty())
            return std::nullopt;
        QProcess p;
        p.setProgram(m_program);
        p.setArguments(args);
        p.start();
        if (!p.waitForFinished(kIbusTimeoutMs)) {
            p.kill();
            p.waitForFinished(500);
            return std::nullopt;
        }
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            return std::nullopt;
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    void load()
    {
        if (m_loaded)
            return;
        m_loaded = true;
        m_program = QStandardPaths::findExecutable(QStringLiteral("ibus"));
        if (m_program.isEmpty())
            return;
        // The engine in use now is the one to return to for English.
        if (const auto current = run({QStringLiteral("engine")}))
            m_default = current->trimmed();
        const auto list = run({QStringLiteral("list-engine")});
        if (!list)
            return;
        m_engines = parseIbusEngineList(*list);
        m_names = m_engines.keys();
        QCollator collator(QLocale(QLocale::Chinese, QLocale::China));
        std::sort(m_names.begin(), m_names.end(), [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    }

    bool m_loaded = false;
    QString m_program;
    QString m_default;
    QHash<QString, QString> m_engines;   // display name -> engine name
    QStringList m_names;
};
}  // namespace

// "ibus list-engine" prints "language: ..." headings and lines
// "  <engine> - <display name>". Plain keyboard layouts (xkb:...) are not
// input methods: English input is the layout in use without one.
QHash<QString, QString> parseIbusEngineList(const QString& output)
{
    static const QRegularExpression line(QStringLiteral("^\\s+(\\S+)\\s+-\\s+(.+?)\\s*$"));
    QHash<QString, QString> engines;
    for (const QString& text : output.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = line.match(text);
        if (!m.hasMatch())
            continue;
        const QString engine = m.captured(1);
        const QString name = m.captured(2);
        if (engine.startsWith(QLatin1String("xkb:")) || engines.contains(name))
            continue;
        engines.insert(name, engine);
    }
    return engines;
}

namespace {
InputMethodService* replacement = nullptr;
}

InputMethodService& inputMethods()
{
    static IBusInputMethods system;
    return replacement ? *replacement : system;
}

void setInputMethods(InputMethodService* s) { replacement = s; }
}  // namespace platform
