#pragma once
#include <QString>
#include <QStringList>

// The small offline web the simulated browser shows: our own sites drawn from
// local HTML, the search engine 寻知搜索 with its directory, a download site,
// and the error page for everything else. FTP folders live in the state.
struct SimulatedPage {
    QString address;   // normalised
    QString title;
    QString html;
    bool found = true;
};

namespace SimulatedSites {
SimulatedPage page(const QString& address);   // any address; normalised here
QString searchHost();                          // www.xunzhi-so.cn
// The results page of a query: type "网页", "图片" or "新闻"; page from 1.
QString searchAddress(const QString& query, const QString& type = {}, int page = 1);
QString searchKeyword(const QString& address);   // empty unless a results page
QString searchType(const QString& address);      // "网页", "图片", "新闻"
int searchPage(const QString& address);
QString pageText(const SimulatedPage& page);     // what "文本文件" saves
bool isDownload(const QString& address);         // a file the browser offers to download
QString fileName(const QString& address);        // the last part of the path, decoded
QString imageTitle(const QString& source);       // "img:<name>" -> the picture's file name
}
