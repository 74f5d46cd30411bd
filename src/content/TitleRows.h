#pragma once
#include <QString>
#include <QVariantList>
#include <functional>

class Query;
class QListWidget;
class QListWidgetItem;

// The title lists of the content modules: a list of the `list` texts of some
// rows, and the row found again by the entry the learner selected.
namespace TitleRows {
// Fills the list with the `list` text of every row of the statement, in result
// order, and selects the first entry; no selection signal is sent meanwhile.
// Each entry gets its whole text as tooltip, then `decorate`, when given.
void fill(QListWidget* list, Query& query, const QString& sql, const QVariantList& params = {},
          const std::function<void(QListWidgetItem*)>& decorate = {});
// Runs the statement (one parameter: a title) for the entry trimmed of its
// blanks; a title stored with blanks around it is found as it is listed. The
// query is left on its first row.
void find(Query& query, const QString& sql, const QString& entry);
}
