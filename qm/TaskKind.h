#pragma once
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

// One question's task as the question program sees it: the kind and its own
// keys from task.ini ([Task] section), the text from the bank, the run mode.
class TaskDefinition {
public:
    TaskDefinition() = default;
    TaskDefinition(const QString& iniPath, const QString& text, bool exam);

    QString kind() const { return value(QStringLiteral("Kind")).trimmed(); }
    QString value(const QString& key, const QString& fallback = {}) const;
    int intValue(const QString& key, int fallback) const;
    QString text() const { return m_text; }   // ti of the question
    bool exam() const { return m_exam; }
    // The way the task's text names for doing it (key Way, e.g. "menu:File/Open"),
    // empty when any way that reaches the result counts.
    QString way() const { return value(QStringLiteral("Way")).trimmed(); }
    // True when the task names no way, or the way a simulation recorded for
    // the result is the named one or a form of it ("address:go" is a form of
    // "address", "menu:File/Open" of "menu:File").
    bool wayMatches(const QString& recorded) const;

    // For tests: a definition without a file.
    static TaskDefinition fromValues(const QList<QPair<QString, QString>>& values, const QString& text = {},
                                     bool exam = false);

private:
    QString m_iniPath;
    QList<QPair<QString, QString>> m_values;   // used when there is no file
    QString m_text;
    bool m_exam = false;
};

// The simulated application of one task kind. It reports every change the
// check could depend on; the engine then asks isDone() and records the result.
class TaskSimulation : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    virtual bool isDone() const = 0;

signals:
    void changed();
};

// What a kind is: how to build its simulation, and for the host's test
// fixtures, how the program deviates from the normal handshake.
struct TaskKind {
    enum class Registration { Normal, Never, BadId };
    QString name;
    std::function<TaskSimulation*(const TaskDefinition&, QWidget* parent)> create;
    // The ways a task of this kind can name with its Way key; one ending in
    // ":" takes any text after it ("filter:" for "filter:travel").
    QStringList ways;
    Registration registration = Registration::Normal;
    bool crashBeforeRegistering = false;
    bool ignoreClose = false;
};

namespace TaskKinds {
void add(const TaskKind& kind);
const TaskKind* find(const QString& name);   // nullptr for an unknown kind
bool knowsWay(const TaskKind& kind, const QString& way);   // the kind can check that Way
QStringList names();
// The fallback for a missing or unknown kind: the task text, a note and "完成".
TaskSimulation* createFallback(const TaskDefinition& task, QWidget* parent);
}

// Each family of kinds registers itself here (called once by TaskKinds). The
// fixture kinds (a task done at once, one that never registers, one that
// crashes, one that ignores the close request, one that writes a bad id)
// exist in test builds only.
void registerFixtureKinds();
void registerBrowserKinds();
void registerMailKinds();
void registerDesktopKinds();   // 网络连接 of the simulated computer
void registerChatKinds();      // the instant-messaging client
