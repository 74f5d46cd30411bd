/*
 * Fills a list from a title query and finds the row behind an entry again; fill closes the query
 * when it is done, while find leaves it active for the caller to read.
 */
#include "content/TitleRows.h"

#include "bank/Query.h"

#include <QListWidget>
#include <QSignalBlocker>

namespace TitleRows {

void fill(QListWidget* list, Query& query, const QString& sql, const QVariantList& params,
          const std::function<void(QListWidgetItem*)>& decorate)
{
    // The blocker lives until return, so the caller gets no signal for the first entry and has to
    // react to it itself.
    const QSignalBlocker quiet(list);
    list->clear();
    query.setSql(sql, params);
    query.activate();
    query.first();
    while (!query.eof()) {
        auto* item = new QListWidgetItem(query.fieldText(QStringLiteral("list")), list);
        item->setToolTip(item->text());
        if (decorate)
            decorate(item);
        query.next();
    }
    query.deactivate();
    if (list->count() > 0)
        list->setCurrentRow(0);
}

void find(Query& query, const QString& sql, const QString& entry)
{
    query.setSql(sql, {entry.trimmed()});
    query.activate();
    if (query.recordCount() == 0 && entry.trimmed() != entry) {
        query.setSql(sql, {entry});
        query.activate();
    }
    query.first();
}

}
