#pragma once
#include <QString>

// The small offline web the simulated browser shows: a few sites drawn from
// local HTML, a search engine, and the error page for everything else.
struct SimulatedPage {
    QString address;   // normalised
    QString title;
    QString html;
    bool found = true;
};

namespace SimulatedSites {
SimulatedPage page(const QString& address);   // any address; normalised here
QString searchAddress(const QString& keyword);
QString searchKeyword(const QString& address);   // empty unless a results page
QString pageText(const SimulatedPage& page);     // what "文本文件" saves
}
