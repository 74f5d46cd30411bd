#include "TaskKind.h"

#include "PlainTask.h"
#include "platform/IniFile.h"

#include <QMap>

namespace {
constexpr auto kSection = "Task";

QMap<QString, TaskKind>& registry()
{
    static QMap<QString, TaskKind> kinds;
    static bool filled = false;
    if (!filled) {
        filled = true;
#ifdef ORVANTA_FIXTURE_TASKS
        registerFixtureKinds();   // test builds only
#endif
        registerBrowserKinds();
        registerMailKinds();
        registerDesktopKinds();
        registerChatKinds();
    }
    return kinds;
}
}  // namespace

TaskDefinition::TaskDefinition(const QString& iniPath, const QString& text, bool exam)
    : m_iniPath(iniPath), m_text(text), m_exam(exam)
{
}

TaskDefinition TaskDefinition::fromValues(const QList<QPair<QString, QString>>& values, const QString& text,
                                          bool exam)
{
    TaskDefinition d(QString(), text, exam);
    d.m_values = values;
    return d;
}

QString TaskDefinition::value(const QString& key, const QString& fallback) const
{
    if (m_iniPath.isEmpty()) {
        for (const auto& [k, v] : m_values)
            if (k.compare(key, Qt::CaseInsensitive) == 0)
                return v;
        return fallback;
    }
    return IniFile(m_iniPath).readString(QLatin1String(kSection), key, fallback);
}

int TaskDefinition::intValue(const QString& key, int fallback) const
{
    bool ok = false;
    const int v = value(key).trimmed().toInt(&ok);
    return ok ? v : fallback;
}

bool TaskDefinition::wayMatches(const QString& recorded) const
{
    const QString wanted = way();
    if (wanted.isEmpty())
        return true;
    if (!recorded.startsWith(wanted))
        return false;
    if (recorded.size() == wanted.size())
        return true;
    const QChar next = recorded.at(wanted.size());
    return next == QLatin1Char(':') || next == QLatin1Char('/');
}

void TaskKinds::add(const TaskKind& kind) { registry().insert(kind.name, kind); }

const TaskKind* TaskKinds::find(const QString& name)
{
    const auto& kinds = registry();
    const auto it = kinds.constFind(name);
    return it == kinds.constEnd() ? nullptr : &it.value();
}

bool TaskKinds::knowsWay(const TaskKind& kind, const QString& way)
{
    for (const QString& known : kind.ways)
        if (known.endsWith(QLatin1Char(':')) ? way.size() > known.size() && way.startsWith(known) : way == known)
            return true;
    return false;
}

QStringList TaskKinds::names() { return registry().keys(); }

TaskSimulation* TaskKinds::createFallback(const TaskDefinition& task, QWidget* parent)
{
    return new PlainTask(task, parent);
}
