/*
 * Serves a small offline web: an address goes in and a complete HTML page comes out. page()
 * normalises the address and tries in turn the blank page, search results, the rest of the search
 * host, the known sites, the forum and finally an error page. The state of a search lives in its
 * address: searchAddress writes the keyword, type and page number, and searchKeyword, searchType
 * and searchPage read them back, so the four must agree. The fixed tables feed both the pages and
 * the search.
 */
#include "SimulatedSites.h"

#include "BrowserState.h"

#include <QRegularExpression>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QUrl>
#include <QUrlQuery>

namespace {
// The texts are UTF-8 and are decoded with fromUtf8 where they are used; host and colour are plain
// ASCII, so QLatin1String is enough for them.
struct Site {
    const char* host;
    const char* title;
    // Background of the title bar that frame() draws above the body.
    const char* colour;
    // Markup that goes unescaped into frame(); the search reads the same text with its tags
    // stripped. The search engine's own entry leaves it empty, because page() answers that host
    // before it looks in this table.
    const char* body;
    // Must equal one of the four names in directory(), or the site is listed under none of them.
    const char* category;   // of the search directory
};

// Our own short texts; enough to make each site recognisable.
const Site kSites[] = {
    {"www.orvanta.cn", "Orvanta 学习网", "#1f5fa8",
     "<h2>欢迎使用 Orvanta 学习网</h2>"
     "<p>这里整理了学习和生活中常用的网站，点击名称即可访问。</p>"
     "<table cellpadding='6' width='100%'>"
     "<tr><td width='60'><b>教育</b></td><td><a href='http://www.xinzhi-edu.cn/'>新知教育网</a> &nbsp; "
     "<a href='http://www.mingde-univ.cn/'>明德大学</a> &nbsp; <a href='http://www.qinghe-univ.cn/'>青禾大学</a></td></tr>"
     "<tr><td><b>新闻</b></td><td><a href='http://www.huayue-news.cn/'>华悦新闻网</a> &nbsp; "
     "<a href='http://www.xinghai-daily.cn/'>星海日报</a> &nbsp; <a href='http://www.kuaixun-tv.cn/'>快讯视频网</a></td></tr>"
     "<tr><td><b>生活</b></td><td><a href='http://www.qingyu-weather.cn/'>晴雨天气网</a> &nbsp; "
     "<a href='http://www.shuhai-lib.cn/'>书海图书馆</a> &nbsp; <a href='http://www.bianmin-service.cn/'>便民服务网</a> &nbsp; "
     "<a href='http://www.lvyou-photo.cn/'>山水旅游网</a></td></tr>"
     "<tr><td><b>工具</b></td><td><a href='http://www.xunzhi-so.cn/'>寻知搜索</a> &nbsp; "
     "<a href='http://www.ruanjian-box.cn/'>软件宝盒</a> &nbsp; <a href='ftp://ftp.orvanta.cn/'>Orvanta FTP 站点</a></td></tr></table>"
     "<p style='color:#666'>小提示：在地址栏中输入网址后按回车键或单击“转到”按钮，即可打开网页。</p>",
     "电脑网络"},
    {"www.xinzhi-edu.cn", "新知教育网", "#0b5d9e",
     "<h2>新知教育网</h2>"
     "<p>新知教育网提供考试报名、课程学习和职业技能培训信息，是面向学生和教师的综合教育服务网站。</p>"
     "<h3>教育要闻</h3><ul>"
     "<li><a href='http://www.xinzhi-edu.cn/news/1.html'>各地学校开展网络安全宣传周活动</a></li>"
     "<li><a href='http://www.xinzhi-edu.cn/news/2.html'>职业技能等级认定工作稳步推进</a></li>"
     "<li><a href='http://www.xinzhi-edu.cn/news/3.html'>数字校园建设经验交流会召开</a></li></ul>"
     "<h3>资料下载</h3><ul><li><a href='http://www.xinzhi-edu.cn/files/syllabus.pdf'>考试大纲 (syllabus.pdf)</a></li>"
     "<li><a href='http://www.xinzhi-edu.cn/files/timetable.xls'>课程表 (timetable.xls)</a></li></ul>"
     "<p>栏目导航：教育信息化 | 高教 | 职教 | 留学 | 考试</p>",
     "教育培训"},
    {"www.huayue-news.cn", "华悦新闻网", "#b3151b",
     "<h2>华悦新闻网</h2><p>每日新闻，及时、全面、客观。</p>"
     "<h3>今日要闻</h3><ul><li><a href='http://www.huayue-news.cn/n/1.html'>各地推进数字乡村建设</a></li>"
     "<li><a href='http://www.huayue-news.cn/n/2.html'>冬季旅游市场持续升温</a></li>"
     "<li><a href='http://www.huayue-news.cn/n/3.html'>科技创新助力产业升级</a></li></ul>",
     "新闻媒体"},
    {"www.xinghai-daily.cn", "星海日报", "#c8161d",
     "<h2>星海日报</h2><p>星海市的新闻与城市生活。</p><h3>新闻</h3><ul>"
     "<li><a href='http://www.xinghai-daily.cn/a/1.html'>城市地铁三号线开通运营</a></li>"
     "<li><a href='http://www.xinghai-daily.cn/a/2.html'>星海图书节下周开幕</a></li></ul>",
     "新闻媒体"},
    {"www.kuaixun-tv.cn", "快讯视频网", "#0a3d91",
     "<h2>快讯视频网</h2><p>看新闻、看科技、看体育。</p><h3>热门栏目</h3><ul>"
     "<li><a href='http://www.kuaixun-tv.cn/news/'>新闻快报</a></li><li><a href='http://www.kuaixun-tv.cn/tech/'>科技频道</a></li>"
     "<li><a href='http://www.kuaixun-tv.cn/sports/'>体育频道</a></li></ul>",
     "新闻媒体"},
    {"www.qingyu-weather.cn", "晴雨天气网", "#1c7fc4",
     "<h2>晴雨天气网</h2><p>城市天气预报、空气质量和生活指数。</p>"
     "<table border='1' cellspacing='0' cellpadding='6'><tr><th>城市</th><th>今天</th><th>气温</th></tr>"
     "<tr><td>北京</td><td>晴</td><td>-6～3℃</td></tr><tr><td>上海</td><td>多云</td><td>4～10℃</td></tr>"
     "<tr><td>广州</td><td>小雨</td><td>13～19℃</td></tr><tr><td>成都</td><td>阴</td><td>5～11℃</td></tr></table>",
     "生活服务"},
    {"www.shuhai-lib.cn", "书海图书馆", "#7a4a16",
     "<h2>书海图书馆</h2>"
     "<p>馆藏丰富，提供书目检索、数字资源、讲座展览等服务。</p><h3>服务指南</h3><ul>"
     "<li><a href='http://www.shuhai-lib.cn/fw/1.html'>读者指南</a></li><li><a href='http://www.shuhai-lib.cn/fw/2.html'>馆藏目录检索</a></li>"
     "<li><a href='http://www.shuhai-lib.cn/fw/3.html'>数字资源</a></li></ul>",
     "教育培训"},
    {"www.bianmin-service.cn", "便民服务网", "#a01010",
     "<h2>便民服务网</h2><p>水电缴费、交通出行、社保查询，一站办理。</p><h3>服务</h3><ul>"
     "<li><a href='http://www.bianmin-service.cn/fuwu/1.html'>个人办事</a></li><li><a href='http://www.bianmin-service.cn/fuwu/2.html'>交通出行</a></li></ul>",
     "生活服务"},
    {"www.mingde-univ.cn", "明德大学", "#8b0012",
     "<h2>明德大学</h2><p>明德大学创办于1921年，是一所综合性大学。</p><h3>校园新闻</h3><ul>"
     "<li><a href='http://www.mingde-univ.cn/news/1.html'>图书馆开放时间调整通知</a></li>"
     "<li><a href='http://www.mingde-univ.cn/news/2.html'>学术讲座预告</a></li></ul>",
     "教育培训"},
    {"www.qinghe-univ.cn", "青禾大学", "#660874",
     "<h2>青禾大学</h2><p>博学笃行，青禾向上。</p><h3>校园新闻</h3><ul>"
     "<li><a href='http://www.qinghe-univ.cn/news/1.html'>新学期课程安排发布</a></li>"
     "<li><a href='http://www.qinghe-univ.cn/news/2.html'>校园开放日活动</a></li></ul>",
     "教育培训"},
    {"www.ruanjian-box.cn", "软件宝盒", "#2d7d32",
     "<h2>软件宝盒</h2><p>常用软件免费下载。单击软件名称即可下载。</p>"
     "<table border='1' cellspacing='0' cellpadding='6' width='100%'><tr><th>软件</th><th>大小</th><th>说明</th></tr>"
     "<tr><td><a href='http://www.ruanjian-box.cn/down/unzip-helper.zip'>解压缩小助手 (unzip-helper.zip)</a></td><td>2.1 MB</td><td>压缩与解压缩工具</td></tr>"
     "<tr><td><a href='http://www.ruanjian-box.cn/down/pdf-reader.exe'>PDF 阅读器 (pdf-reader.exe)</a></td><td>8.4 MB</td><td>阅读 PDF 文档</td></tr>"
     "<tr><td><a href='http://www.ruanjian-box.cn/down/typing-master.zip'>打字练习 (typing-master.zip)</a></td><td>3.6 MB</td><td>练习中英文打字</td></tr>"
     "<tr><td><a href='http://www.ruanjian-box.cn/down/dictionary.exe'>随身词典 (dictionary.exe)</a></td><td>12.0 MB</td><td>英汉双向词典</td></tr>"
     "<tr><td><a href='http://www.ruanjian-box.cn/down/player.exe'>影音播放器 (player.exe)</a></td><td>15.2 MB</td><td>播放音频和视频</td></tr></table>",
     "电脑网络"},
    {"www.lvyou-photo.cn", "山水旅游网", "#00796b",
     "<h2>山水旅游网</h2><p>精选风景图片，分享旅途见闻。</p><ul>"
     "<li><a href='http://www.lvyou-photo.cn/photo/lake.html'>湖光山色（图片）</a></li>"
     "<li><a href='http://www.lvyou-photo.cn/photo/mountain.html'>云海日出（图片）</a></li>"
     "<li><a href='http://www.lvyou-photo.cn/photo/town.html'>江南古镇（图片）</a></li></ul>",
     "生活服务"},
    {"www.xunzhi-so.cn", "寻知搜索", "#2932e1", "", "电脑网络"},
};

// Each picture has a page of its own. page() finds it by path, and the 图片 search builds the
// result's address from the same path.
struct Photo {
    const char* page;    // path on www.lvyou-photo.cn
    const char* image;   // picture file name
    const char* title;
};
// These paths also appear in kDocs and in the links of the photo site's body, so a changed path
// has to be changed in all three places.
const Photo kPhotos[] = {{"/photo/lake.html", "lake.jpg", "湖光山色"},
                         {"/photo/mountain.html", "sunrise.jpg", "云海日出"},
                         {"/photo/town.html", "oldtown.jpg", "江南古镇"}};

// Documents beyond the sites' front pages that the search engine knows.
struct Doc {
    // A full address, because site: is tested against its host and filetype: against its path.
    const char* address;
    const char* title;
    // Search words separated by spaces; the same string is shown under the title as the summary of
    // the result.
    const char* text;
};
const Doc kDocs[] = {
    {"http://www.xinzhi-edu.cn/news/1.html", "各地学校开展网络安全宣传周活动", "网络安全 宣传周 学校 学生 防范 网络诈骗 2026年"},
    {"http://www.xinzhi-edu.cn/news/2.html", "职业技能等级认定工作稳步推进", "职业技能 等级认定 考试 培训 证书"},
    {"http://www.xinzhi-edu.cn/news/3.html", "数字校园建设经验交流会召开", "数字校园 信息化 建设 经验 交流"},
    {"http://www.xinzhi-edu.cn/files/syllabus.pdf", "Internet应用考试大纲 (PDF)", "考试大纲 Internet应用 浏览器 电子邮件 计算机 考试"},
    {"http://www.xinzhi-edu.cn/files/exam-guide.doc", "计算机应用能力考试 报名指南 (DOC)", "计算机 考试 报名 指南 准考证"},
    {"http://www.shuhai-lib.cn/files/reading-list.pdf", "青少年推荐阅读书目 (PDF)", "阅读 书目 图书馆 推荐 青少年"},
    {"http://www.qingyu-weather.cn/files/climate-report.pdf", "年度气候公报 (PDF)", "气候 天气 降水 气温 公报"},
    {"http://www.huayue-news.cn/n/1.html", "各地推进数字乡村建设", "数字乡村 网络 农村 电子商务 新闻"},
    {"http://www.huayue-news.cn/n/2.html", "冬季旅游市场持续升温", "旅游 冬季 冰雪 景区 新闻"},
    {"http://www.huayue-news.cn/n/3.html", "科技创新助力产业升级", "科技 创新 产业 计算机 人工智能 新闻"},
    {"http://www.xinghai-daily.cn/a/1.html", "城市地铁三号线开通运营", "地铁 交通 出行 星海 新闻"},
    {"http://www.xinghai-daily.cn/a/2.html", "星海图书节下周开幕", "图书节 阅读 图书馆 星海 新闻"},
    {"http://www.mingde-univ.cn/news/1.html", "明德大学图书馆开放时间调整通知", "图书馆 开放时间 大学 通知"},
    {"http://www.qinghe-univ.cn/news/1.html", "青禾大学新学期课程安排发布", "课程 大学 新学期 计算机 安排"},
    {"http://www.bianmin-service.cn/fuwu/2.html", "交通出行 - 便民服务网", "交通 出行 公交 地铁 天气"},
    {"http://www.lvyou-photo.cn/photo/lake.html", "湖光山色 - 山水旅游网", "旅游 风景 湖 山 图片"},
    {"http://www.lvyou-photo.cn/photo/mountain.html", "云海日出 - 山水旅游网", "旅游 风景 日出 云海 图片"},
    {"http://www.lvyou-photo.cn/photo/town.html", "江南古镇 - 山水旅游网", "旅游 古镇 江南 图片"},
};

// News items of the engine's 新闻 tab.
const Doc kNews[] = {
    {"http://www.huayue-news.cn/n/1.html", "各地推进数字乡村建设", "华悦新闻网 2026-12-16 数字乡村 网络 农村"},
    {"http://www.huayue-news.cn/n/2.html", "冬季旅游市场持续升温", "华悦新闻网 2026-12-15 旅游 冬季 冰雪"},
    {"http://www.huayue-news.cn/n/3.html", "科技创新助力产业升级", "华悦新闻网 2026-12-14 科技 创新 计算机"},
    {"http://www.xinghai-daily.cn/a/1.html", "城市地铁三号线开通运营", "星海日报 2026-12-17 地铁 交通"},
    {"http://www.xinghai-daily.cn/a/2.html", "星海图书节下周开幕", "星海日报 2026-12-12 图书节 阅读"},
    {"http://www.xinzhi-edu.cn/news/1.html", "各地学校开展网络安全宣传周活动", "新知教育网 2026-12-10 网络安全 学校"},
    {"http://www.xinzhi-edu.cn/news/2.html", "职业技能等级认定工作稳步推进", "新知教育网 2026-12-08 考试 职业技能"},
};

// Puts a body into the common layout, with the title as page title, banner and footer. The title
// is escaped here but the body is not, so a caller has to escape plain text before building it
// into the body.
QString frame(const QString& title, const QString& colour, const QString& body)
{
    // The three values go in through one arg() call, which replaces the markers in a single pass.
    // With chained calls, a percent sign and digit inside the body, as in an encoded link, would
    // be taken for a marker.
    return QStringLiteral("<html><head><title>%1</title></head><body style='margin:0'>"
                          "<table width='100%' cellpadding='10' bgcolor='%2'><tr><td>"
                          "<span style='color:white;font-size:16pt'><b>%1</b></span></td></tr></table>"
                          "<div style='margin:12px'>%3</div>"
                          "<hr><p align='center' style='color:#888;font-size:small'>%1 版权所有</p></body></html>")
        .arg(title.toHtmlEscaped(), colour, body);
}

// The result points into the static table, so it stays valid and must not be deleted. Null means
// that the host is not one of the sites.
const Site* siteOf(const QString& host)
{
    for (const Site& s : kSites)
        if (host == QLatin1String(s.host))
            return &s;
    return nullptr;
}

const QString kSearchHost = QStringLiteral("www.xunzhi-so.cn");

// A query: words that must appear, "exact phrases", -excluded words, site: and filetype:.
struct Query {
    // Each must occur in the title or the text, in any order and regardless of case.
    QStringList words;
    // Compared with the spaces removed on both sides, since the stored keywords are separated by
    // spaces.
    QStringList phrases;
    // Filled from both -word and -"a phrase"; a single hit rejects the document.
    QStringList excluded;
    // Kept in lower case, because QUrl gives the host in lower case and the comparison is
    // case-sensitive.
    QString site;
    // Held without the dot, which matches() adds.
    QString filetype;
};

// For example, 旅游 -冬季 "江南 古镇" filetype:pdf gives the word 旅游, the exclusion 冬季, the phrase 江南 古镇
// and the file type pdf. When site: or filetype: is given twice, the last one counts.
Query parse(const QString& text)
{
    Query q;
    // The quoted form comes first in the pattern, so that spaces inside quotes stay within one
    // token; other tokens end at white space.
    static const QRegularExpression token(QStringLiteral("(-?)\"([^\"]*)\"|(\\S+)"));
    QString t = text;
    // Chinese input methods produce curly quotes and a full-width colon. Turning them into ASCII
    // lets such input work like the plain forms.
    t.replace(QChar(0x201C), QLatin1Char('"')).replace(QChar(0x201D), QLatin1Char('"')).replace(QChar(0xFF1A), QLatin1Char(':'));
    auto it = token.globalMatch(t);
    while (it.hasNext()) {
        const auto m = it.next();
        // Group 2 is null when the bare-word alternative matched, so this branch takes the quoted
        // tokens; group 1 then tells an excluded phrase from a wanted one.
        if (!m.captured(2).isNull() && m.capturedLength(0) > 0 && m.captured(0).contains(QLatin1Char('"'))) {
            (m.captured(1).isEmpty() ? q.phrases : q.excluded) << m.captured(2);
            continue;
        }
        // The prefixes are tested before the minus sign. A lone "-" is too short to exclude
        // anything and stays an ordinary word.
        const QString w = m.captured(3);
        if (w.startsWith(QLatin1String("site:"), Qt::CaseInsensitive))
            q.site = w.mid(5).toLower();
        else if (w.startsWith(QLatin1String("filetype:"), Qt::CaseInsensitive))
            q.filetype = w.mid(9).toLower();
        else if (w.startsWith(QLatin1Char('-')) && w.size() > 1)
            q.excluded << w.mid(1);
        else
            q.words << w;
    }
    return q;
}

// All conditions must hold, and an absent one does not restrict. A query of site: alone therefore
// accepts each entry of that site.
bool matches(const Query& q, const QString& address, const QString& title, const QString& text)
{
    // The space keeps a word from matching across the end of the title and the start of the text.
    const QString all = title + QLatin1Char(' ') + text;
    // A copy without spaces for the phrases: "星海 图书节" becomes 星海图书节 and is found in the title
    // 星海图书节下周开幕.
    const QString joined = QString(all).remove(QLatin1Char(' '));
    const QUrl url(address);
    // This is a test of the ending, so site:univ.cn accepts both universities.
    if (!q.site.isEmpty() && !url.host().endsWith(q.site))
        return false;
    // The path "/files/syllabus.pdf" passes for pdf; a front page, whose path is "/", passes for
    // no file type.
    if (!q.filetype.isEmpty() && !url.path().endsWith(QLatin1Char('.') + q.filetype, Qt::CaseInsensitive))
        return false;
    for (const QString& w : q.words)
        if (!all.contains(w, Qt::CaseInsensitive))
            return false;
    for (const QString& p : q.phrases)
        if (!joined.contains(QString(p).remove(QLatin1Char(' ')), Qt::CaseInsensitive))
            return false;
    for (const QString& x : q.excluded)
        if (all.contains(x, Qt::CaseInsensitive))
            return false;
    return true;
}

// The tab equal to type is shown in bold instead of as a link. The other tabs keep the query but
// carry no page number, so changing the tab starts again at page 1.
QString searchBox(const QString& query, const QString& type)
{
    auto tab = [&](const QString& name) {
        return name == type ? QStringLiteral("<b>%1</b>").arg(name)
                            : QStringLiteral("<a href='%1'>%2</a>").arg(SimulatedSites::searchAddress(query, name).toHtmlEscaped(), name);
    };
    return QStringLiteral("<p>%1 &nbsp; %2 &nbsp; %3 &nbsp; <a href='http://%4/dir/'>目录</a></p>")
        .arg(tab(QStringLiteral("网页")), tab(QStringLiteral("图片")), tab(QStringLiteral("新闻")), kSearchHost);
}

// Collects all matches for the chosen tab and then cuts one page out of them. Nothing is kept
// between calls: following a page link runs the search again, and the constant tables give the
// same order each time.
SimulatedPage searchResults(const QString& address, const QString& query, const QString& type, int pageNo)
{
    SimulatedPage p;
    p.address = address;
    p.title = QStringLiteral("%1_寻知搜索").arg(query);
    const Query q = parse(query);
    // For pictures, text holds the image file name instead of a summary; the drawing loop below
    // depends on that for its img: source.
    struct Hit {
        QString title, address, text;
    };
    QList<Hit> hits;
    if (type == QStringLiteral("图片")) {
        for (const Photo& ph : kPhotos) {
            const QString a = QStringLiteral("http://www.lvyou-photo.cn") + QLatin1String(ph.page);
            // The fixed words let general queries such as 风景 find all three pictures, whose titles
            // do not contain them.
            if (matches(q, a, QString::fromUtf8(ph.title), QStringLiteral("图片 风景 旅游 ") + QLatin1String(ph.image)))
                hits.append({QString::fromUtf8(ph.title), a, QLatin1String(ph.image)});
        }
    } else if (type == QStringLiteral("新闻")) {
        for (const Doc& d : kNews)
            if (matches(q, QLatin1String(d.address), QString::fromUtf8(d.title), QString::fromUtf8(d.text)))
                hits.append({QString::fromUtf8(d.title), QLatin1String(d.address), QString::fromUtf8(d.text)});
    } else {
        for (const Site& s : kSites) {
            const QString title = QString::fromUtf8(s.title);
            // Tags are stripped first, so that a query such as href does not match the markup. The
            // summary is the first 60 characters of this text with its white space collapsed.
            const QString plain = QTextDocumentFragment::fromHtml(QString::fromUtf8(s.body)).toPlainText();
            const QString a = QStringLiteral("http://%1/").arg(QLatin1String(s.host));
            if (matches(q, a, title, plain))
                hits.append({title, a, plain.simplified().left(60)});
        }
        // Added after the sites, so matching front pages are listed ahead of single documents.
        for (const Doc& d : kDocs)
            if (matches(q, QLatin1String(d.address), QString::fromUtf8(d.title), QString::fromUtf8(d.text)))
                hits.append({QString::fromUtf8(d.title), QLatin1String(d.address), QString::fromUtf8(d.text)});
        // Forum and question pages about everything, so that each query has several pages of results.
        if (q.site.isEmpty() && q.filetype.isEmpty())
            for (int i = 1; i <= 24; ++i)
                hits.append({QStringLiteral("%1 相关讨论（第 %2 帖）").arg(query).arg(i),
                             QStringLiteral("http://bbs.orvanta.cn/t/%1.html").arg(i),
                             QStringLiteral("网友关于“%1”的讨论与经验分享。").arg(query)});
    }
    // The division rounds up: 24 hits give (24 + 9) / 10 = 3 pages. No hits still give one page,
    // which carries the apology.
    const int perPage = 10;
    const int pages = qMax(1, int((hits.size() + perPage - 1) / perPage));
    // The number comes from the address and may lie past the end. Page 9 of 3 becomes 3, which
    // keeps the indexes below inside the list.
    pageNo = qBound(1, pageNo, pages);
    QString body = searchBox(query, type);
    body += QStringLiteral("<p>寻知搜索为您找到相关结果 %1 个 · 关键词：<b>%2</b> · 第 %3 页</p>")
                .arg(hits.size()).arg(query.toHtmlEscaped()).arg(pageNo);
    if (hits.isEmpty())
        body += QStringLiteral("<p>抱歉，没有找到与“%1”相关的结果。请检查输入的关键词，或换用其他关键词。</p>").arg(query.toHtmlEscaped());
    // With 24 hits, page 3 starts at index 20 and would run to 29; qMin ends it at 23.
    for (int i = (pageNo - 1) * perPage; i < qMin(int(hits.size()), pageNo * perPage); ++i) {
        const Hit& h = hits.at(i);
        if (type == QStringLiteral("图片"))
            body += QStringLiteral("<p><a href='%1'><img src='img:%2' width='160' height='100'><br>%3</a></p>")
                        .arg(h.address.toHtmlEscaped(), h.text.toHtmlEscaped(), h.title.toHtmlEscaped());
        else
            body += QStringLiteral("<p><a href='%1' style='font-size:13pt'>%2</a><br>%3<br>"
                                   "<span style='color:#008000'>%4</span></p>")
                        .arg(h.address.toHtmlEscaped(), h.title.toHtmlEscaped(), h.text.toHtmlEscaped(),
                             h.address.toHtmlEscaped());
    }
    // The first page gets no link back and the last none forward. The links are built by
    // searchAddress, so they keep both the query and the tab.
    if (pages > 1) {
        QString nav = QStringLiteral("<p align='center'>");
        if (pageNo > 1)
            nav += QStringLiteral("<a href='%1'>&lt;上一页</a> ").arg(SimulatedSites::searchAddress(query, type, pageNo - 1).toHtmlEscaped());
        for (int i = 1; i <= pages; ++i)
            nav += i == pageNo ? QStringLiteral("<b>%1</b> ").arg(i)
                               : QStringLiteral("<a href='%1'>%2</a> ").arg(SimulatedSites::searchAddress(query, type, i).toHtmlEscaped()).arg(i);
        if (pageNo < pages)
            nav += QStringLiteral("<a href='%1'>下一页&gt;</a>").arg(SimulatedSites::searchAddress(query, type, pageNo + 1).toHtmlEscaped());
        body += nav + QStringLiteral("</p>");
    }
    p.html = frame(QStringLiteral("寻知搜索"), QStringLiteral("#2932e1"), body);
    return p;
}

// Reached on the search host when there is no keyword and the path is not below /dir/, so a
// results address with an empty wd ends here too.
SimulatedPage searchFront(const QString& address)
{
    SimulatedPage p;
    p.address = address;
    p.title = QStringLiteral("寻知搜索");
    p.html = frame(p.title, QStringLiteral("#2932e1"),
                   QStringLiteral("<div align='center'><p style='font-size:28pt;color:#2932e1'><b>寻知搜索</b></p>"
                                  "<p>单击工具栏上的“搜索”按钮，在左侧的搜索栏中输入关键词，选择搜索类别，再单击“搜索”。</p>"
                                  "<p style='color:#666'>高级用法：多个关键词用空格分开；用英文双引号查找完整短语；"
                                  "用减号排除关键词（如 旅游 -冬季）；site:网站 限定网站；filetype:pdf 限定文件类型。</p>"
                                  "<p><a href='http://%1/dir/'>分类目录</a></p></div>").arg(kSearchHost));
    return p;
}

// Without a category this lists the categories, with one it lists that category's sites. A
// category that no site has gives its heading and an empty list, not the error page.
SimulatedPage directory(const QString& address, const QString& category)
{
    SimulatedPage p;
    p.address = address;
    QString body;
    if (category.isEmpty()) {
        p.title = QStringLiteral("分类目录 - 寻知搜索");
        body = QStringLiteral("<h3>分类目录</h3><ul>");
        // These names go into the link paths and come back through page(), where they are compared
        // with Site::category, so the spelling must be identical in both places.
        for (const char* c : {"教育培训", "新闻媒体", "生活服务", "电脑网络"})
            body += QStringLiteral("<li><a href='http://%1/dir/%2'>%2</a></li>").arg(kSearchHost, QString::fromUtf8(c));
        body += QStringLiteral("</ul>");
    } else {
        p.title = QStringLiteral("%1 - 分类目录 - 寻知搜索").arg(category);
        body = QStringLiteral("<p><a href='http://%1/dir/'>分类目录</a> &gt; %2</p><ul>").arg(kSearchHost, category.toHtmlEscaped());
        for (const Site& s : kSites)
            if (QString::fromUtf8(s.category) == category)
                body += QStringLiteral("<li><a href='http://%1/'>%2</a></li>").arg(QLatin1String(s.host), QString::fromUtf8(s.title));
        body += QStringLiteral("</ul>");
    }
    p.html = frame(QStringLiteral("寻知搜索"), QStringLiteral("#2932e1"), body);
    return p;
}
}  // namespace

QString SimulatedSites::searchHost() { return kSearchHost; }

// For example, 旅游 with 图片 and page 2 gives the query wd=旅游&tab=image&pn=2. The default tab and the
// first page are left out, which the reading functions take as 网页 and 1. A type other than 网页 and
// 图片 is written as news.
QString SimulatedSites::searchAddress(const QString& query, const QString& type, int page)
{
    QUrl url(QStringLiteral("http://%1/s").arg(kSearchHost));
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("wd"), query.simplified());
    if (!type.isEmpty() && type != QStringLiteral("网页"))
        q.addQueryItem(QStringLiteral("tab"), type == QStringLiteral("图片") ? QStringLiteral("image") : QStringLiteral("news"));
    if (page > 1)
        q.addQueryItem(QStringLiteral("pn"), QString::number(page));
    url.setQuery(q);
    return normalizeAddress(url.toString());
}

// An empty result tells page() that the address is not a results page, so the host and the path
// must both fit before wd is read. Full decoding turns percent codes back into readable
// characters.
QString SimulatedSites::searchKeyword(const QString& address)
{
    const QUrl url(normalizeAddress(address));
    if (url.host() != kSearchHost || url.path() != QLatin1String("/s"))
        return {};
    return QUrlQuery(url).queryItemValue(QStringLiteral("wd"), QUrl::FullyDecoded).simplified();
}

// A missing or unknown tab counts as 网页, in step with what searchAddress leaves out. The host is
// not checked here; page() asks searchKeyword first.
QString SimulatedSites::searchType(const QString& address)
{
    const QString tab = QUrlQuery(QUrl(normalizeAddress(address))).queryItemValue(QStringLiteral("tab"));
    return tab == QLatin1String("image") ? QStringLiteral("图片") : tab == QLatin1String("news") ? QStringLiteral("新闻") : QStringLiteral("网页");
}

// toInt gives 0 for a missing or non-numeric pn, and that is raised to 1. The upper limit depends
// on the number of hits, so searchResults applies it.
int SimulatedSites::searchPage(const QString& address)
{
    return qMax(1, QUrlQuery(QUrl(normalizeAddress(address))).queryItemValue(QStringLiteral("pn")).toInt());
}

// Looks at the path, so a query after the file name does not matter, and accepts http alone.
// page() does not ask this function: a .pdf address on a known site gets an article page there, so
// a caller that wants a download has to check first.
bool SimulatedSites::isDownload(const QString& address)
{
    const QUrl url(normalizeAddress(address));
    static const QStringList types = {".zip", ".exe", ".pdf", ".doc", ".xls", ".rar", ".ppt"};
    for (const QString& t : types)
        if (url.path().endsWith(t, Qt::CaseInsensitive))
            return url.scheme() == QLatin1String("http");
    return false;
}

// The path "/files/syllabus.pdf" gives "syllabus.pdf"; a path that ends in a slash gives an empty
// name.
QString SimulatedSites::fileName(const QString& address)
{
    return QUrl(normalizeAddress(address)).fileName(QUrl::FullyDecoded);
}

// "img:lake.jpg" gives "lake.jpg"; a source without the prefix is returned as it is.
QString SimulatedSites::imageTitle(const QString& source) { return source.startsWith(QLatin1String("img:")) ? source.mid(4) : source; }

SimulatedPage SimulatedSites::page(const QString& rawAddress)
{
    const QString address = normalizeAddress(rawAddress);
    SimulatedPage p;
    p.address = address;
    if (address == QLatin1String("about:blank") || address.isEmpty()) {
        p.address = QStringLiteral("about:blank");
        p.title = QStringLiteral("空白页");
        p.html = QStringLiteral("<html><body></body></html>");
        return p;
    }
    // Tested before the search host in general, which would otherwise answer a results address
    // with the front page.
    const QString keyword = searchKeyword(address);
    if (!keyword.isEmpty())
        return searchResults(address, keyword, searchType(address), searchPage(address));

    const QUrl url(address);
    const QString host = url.host();
    if (host == kSearchHost) {
        // Decoded because the category names are Chinese and may arrive as percent codes.
        const QString path = url.path(QUrl::FullyDecoded);
        // The 5 is the length of "/dir/". "/dir/教育培训/" gives 教育培训, and "/dir/" gives an empty
        // category, which shows the list of categories.
        if (path.startsWith(QLatin1String("/dir/")))
            return directory(address, path.mid(5).remove(QLatin1Char('/')));
        return searchFront(address);
    }
    if (const Site* s = siteOf(host)) {
        const QString title = QString::fromUtf8(s->title);
        // Another path, or a query after the slash, goes on to the picture and article pages
        // below.
        if (url.path() == QLatin1String("/") && !url.hasQuery()) {
            p.title = title;
            p.html = frame(title, QLatin1String(s->colour), QString::fromUtf8(s->body));
            return p;
        }
        // Tested ahead of the articles, because the picture pages are also in kDocs and would
        // otherwise come out as articles without a picture.
        for (const Photo& ph : kPhotos)
            if (host == QLatin1String("www.lvyou-photo.cn") && url.path() == QLatin1String(ph.page)) {
                p.title = QString::fromUtf8(ph.title) + QStringLiteral(" - 山水旅游网");
                p.html = QStringLiteral("<html><head><title>%1</title></head><body>"
                                        "<p align='center'><img src='img:%2' width='560' height='420'></p>"
                                        "<p align='center'>%3 · 右击图片可以保存图片</p></body></html>")
                             .arg(p.title.toHtmlEscaped(), QLatin1String(ph.image), QString::fromUtf8(ph.title));
                return p;
            }
        // Both addresses are compared in normalised form. When no entry fits, the title stays
        // empty and the page gets a general heading; it still counts as found, because the site is
        // known.
        QString articleTitle;
        for (const Doc& d : kDocs)
            if (normalizeAddress(QLatin1String(d.address)) == address)
                articleTitle = QString::fromUtf8(d.title);
        p.title = (articleTitle.isEmpty() ? title : articleTitle) + QStringLiteral(" - ") + title;
        p.html = frame(title, QLatin1String(s->colour),
                       QStringLiteral("<h3>%1</h3><p>本页是 %2 的栏目文章。文章正文从略。</p>"
                                      "<p><a href='http://%3/'>返回首页</a></p>")
                           .arg(articleTitle.isEmpty() ? QStringLiteral("栏目文章") : articleTitle.toHtmlEscaped(),
                                title.toHtmlEscaped(), host));
        return p;
    }
    // The search makes up results on this host, which has no entry in kSites. Without this branch
    // their links would end on the error page.
    if (host == QLatin1String("bbs.orvanta.cn")) {
        p.title = QStringLiteral("Orvanta 论坛");
        p.html = frame(p.title, QStringLiteral("#455a64"), QStringLiteral("<p>帖子内容从略。</p>"));
        return p;
    }
    // The one place where found becomes false; the address stays the one asked for, so it can be
    // shown and tried again.
    p.found = false;
    p.title = QStringLiteral("无法显示网页");
    p.html = QStringLiteral(
                 "<html><body style='margin:24px'><h2>该页无法显示</h2>"
                 "<p>您要访问的网页 <b>%1</b> 目前不可用。网站可能遇到技术问题，或者需要调整浏览器设置。</p><hr>"
                 "<p>请尝试以下操作：</p><ul><li>单击“刷新”按钮，或以后再试。</li>"
                 "<li>如果是在地址栏中键入了网页地址，请确认其拼写正确。</li></ul></body></html>")
                 .arg(address.toHtmlEscaped());
    return p;
}

// Lets Qt lay out the HTML and takes the text from the result, so links and tables leave their
// words without the tags.
QString SimulatedSites::pageText(const SimulatedPage& page)
{
    QTextDocument doc;
    doc.setHtml(page.html);
    return doc.toPlainText();
}
