// Kinds used by the host's tests: each one bends the handshake in one way.
#include "TaskKind.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
// A panel whose answer is settled when it is made: isDone gives back the flag passed in, and
// nothing done on the widget changes it.
class FixtureTask : public TaskSimulation {
public:
    FixtureTask(const QString& name, bool done, QWidget* parent) : TaskSimulation(parent), m_done(done)
    {
        setObjectName(QStringLiteral("FixtureTask"));
        auto* layout = new QVBoxLayout(this);
        auto* label = new QLabel(QStringLiteral("测试题目：%1").arg(name), this);
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
        // Without this a child widget leaves its background to its parent, and the Window colour
        // set below would not be painted.
        setAutoFillBackground(true);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, QColor(0xE8, 0xF0, 0xE8));
        setPalette(pal);
    }
    bool isDone() const override { return m_done; }

private:
    bool m_done;
};

// The lambda holds its own copies of name and done, because it runs after this function has
// returned. The task definition plays no part.
TaskKind fixture(const QString& name, bool done)
{
    TaskKind k;
    k.name = name;
    k.create = [name, done](const TaskDefinition&, QWidget* parent) { return new FixtureTask(name, done, parent); };
    return k;
}
}  // namespace

// Each kind starts from fixture() and has at most one more field changed before it is added.
void registerFixtureKinds()
{
    TaskKinds::add(fixture(QStringLiteral("fixture.complete"), true));

    TaskKind silent = fixture(QStringLiteral("fixture.silent"), false);
    silent.registration = TaskKind::Registration::Never;
    TaskKinds::add(silent);

    TaskKind crash = fixture(QStringLiteral("fixture.crash"), false);
    crash.crashBeforeRegistering = true;
    TaskKinds::add(crash);

    TaskKind stubborn = fixture(QStringLiteral("fixture.stubborn"), false);
    stubborn.ignoreClose = true;
    TaskKinds::add(stubborn);

    TaskKind badid = fixture(QStringLiteral("fixture.badid"), false);
    badid.registration = TaskKind::Registration::BadId;
    TaskKinds::add(badid);
}
