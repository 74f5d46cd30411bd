/*
 * Hands values to the question programs through bank tables: the caller lends a query, which is
 * pointed at a table, put into edit mode, given its new fields, posted and deactivated. The two
 * position publishers share one helper and differ in the table alone.
 */
#include "bank/QuestionHost.h"

#include "bank/Connection.h"
#include "bank/Query.h"

#include <QWidget>

QuestionHost::QuestionHost(QWidget* panel, Connection& connection, QObject* parent)
    : QObject(parent), m_panel(panel), m_connection(connection)
{
}

QuestionHost::~QuestionHost() = default;

bool QuestionHost::OpenQuestionProgram(int th)
{
    js = th;
    m_opened = true;
    return false;
}

void QuestionHost::CloseQuestionProgram() {}

namespace {
// Both tables have fields named jl and jl1: publishing (3, 7) for an exam puts 3 into jl and 7
// into jl1 of table jl1.
void writePosition(Query& q, const QString& table, int x, int y)
{
    q.setSql(QStringLiteral("select * from ") + table);
    q.activate();
    q.edit();
    q.setField(QStringLiteral("jl"), x);
    q.setField(QStringLiteral("jl1"), y);
    q.post();
    q.deactivate();
}
}  // namespace

void QuestionHost::publishPracticePosition(Query& query, int x, int y) { writePosition(query, QStringLiteral("jl"), x, y); }
void QuestionHost::publishExamPosition(Query& query, int x, int y) { writePosition(query, QStringLiteral("jl1"), x, y); }

void QuestionHost::publishInputMethod(Query& query, const QString& name)
{
    query.setSql(QStringLiteral("select * from srf"));
    query.activate();
    query.edit();
    query.setField(QStringLiteral("srf"), name);
    query.post();
    query.deactivate();
}
