#include "SimulatedSites.h"

#include "BrowserState.h"

#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QUrl>
#include <QUrlQuery>

namespace {
struct Site {
    const char* host;
    const char* title;
    const char* colour;
    const char* body;
};

// Our own short texts; enough to make each site recognisable.
const Site kSites[] = {
    {"www.orvanta.cn", "Orvanta 学习网", "#1f5fa8",
     "<h2>欢迎使用 Orvanta 学习网</h2>"
     "<p>这里整理了学习和生活中常用的网站，点击名称即可访问。</p>"
     "<table cellpadding='6' width='100%'>"
     "<tr><td width='60'><b>教育</b></td><td><a href='http://www.edu.cn/'>中国教育和科研计算机网</a> &nbsp; "
     "<a href='http://www.pku.edu.cn/'>北京大学</a> &nbsp; <a href='http://www.tsinghua.edu.cn/'>清华大学</a></td></tr>"
     "<tr><td><b>新闻</b></td><td><a href='http://www.people.com.cn/'>人民网</a> &nbsp; "
     "<a href='http://www.xinhuanet.com/'>新华网</a> &nbsp; <a href='http://www.cctv.com/'>央视网</a></td></tr>"
     "<tr><td><b>生活</b></td><td><a href='http://www.weather.com.cn/'>中国天气网</a> &nbsp; "
     "<a href='http://www.nlc.cn/'>国家图书馆</a> &nbsp; <a href='http://www.gov.cn/'>中国政府网</a></td></tr>"
     "<tr><td><b>搜索</b></td><td><a href='http://www.baidu.com/'>百度搜索</a></td></tr></table>"
     "<p style='color:#666'>小提示：在地址栏中输入网址后按回车键或单击“转到”按钮，即可打开网页。</p>"},
    {"www.edu.cn", "中国教育和科研计算机网", "#0b5d9e",
     "<h2>中国教育和科研计算机网</h2>"
     "<p><b>CERNET</b> 是由国家投资建设、教育部负责管理、清华大学等高等学校承担建设和运行的全国性学术计算机互联网络。</p>"
     "<h3>教育要闻</h3><ul>"
     "<li><a href='http://www.edu.cn/news/1.html'>全国高校开展网络安全宣传周活动</a></li>"
     "<li><a href='http://www.edu.cn/news/2.html'>职业技能等级认定工作稳步推进</a></li>"
     "<li><a href='http://www.edu.cn/news/3.html'>数字校园建设经验交流会召开</a></li></ul>"
     "<h3>栏目导航</h3><p>教育信息化 &nbsp;|&nbsp; 高教 &nbsp;|&nbsp; 职教 &nbsp;|&nbsp; 留学 &nbsp;|&nbsp; 考试</p>"},
    {"www.people.com.cn", "人民网", "#b3151b",
     "<h2>人民网</h2><p>网上的人民日报，权威、实力，源自人民。</p>"
     "<h3>今日要闻</h3><ul><li><a href='http://www.people.com.cn/n1/1.html'>各地推进数字乡村建设</a></li>"
     "<li><a href='http://www.people.com.cn/n1/2.html'>冬季旅游市场持续升温</a></li>"
     "<li><a href='http://www.people.com.cn/n1/3.html'>科技创新助力产业升级</a></li></ul>"},
    {"www.xinhuanet.com", "新华网", "#c8161d",
     "<h2>新华网</h2><p>传播中国，报道世界。</p><h3>新闻</h3><ul>"
     "<li><a href='http://www.xinhuanet.com/a/1.html'>全国铁路迎来客流高峰</a></li>"
     "<li><a href='http://www.xinhuanet.com/a/2.html'>多地出台措施促进消费</a></li></ul>"},
    {"www.cctv.com", "央视网", "#0a3d91",
     "<h2>央视网</h2><p>世界就在眼前。</p><h3>热门栏目</h3><ul>"
     "<li><a href='http://www.cctv.com/news/'>新闻联播</a></li><li><a href='http://www.cctv.com/tech/'>科技频道</a></li>"
     "<li><a href='http://www.cctv.com/sports/'>体育频道</a></li></ul>"},
    {"www.weather.com.cn", "中国天气网", "#1c7fc4",
     "<h2>中国天气网</h2><p>权威的天气预报服务。</p>"
     "<table border='1' cellspacing='0' cellpadding='6'><tr><th>城市</th><th>今天</th><th>气温</th></tr>"
     "<tr><td>北京</td><td>晴</td><td>-6～3℃</td></tr><tr><td>上海</td><td>多云</td><td>4～10℃</td></tr>"
     "<tr><td>广州</td><td>小雨</td><td>13～19℃</td></tr><tr><td>成都</td><td>阴</td><td>5～11℃</td></tr></table>"},
    {"www.nlc.cn", "中国国家图书馆", "#7a4a16",
     "<h2>中国国家图书馆·中国国家数字图书馆</h2>"
     "<p>馆藏丰富，提供书目检索、数字资源、讲座展览等服务。</p><h3>服务指南</h3><ul>"
     "<li><a href='http://www.nlc.cn/fw/1.html'>读者指南</a></li><li><a href='http://www.nlc.cn/fw/2.html'>馆藏目录检索</a></li>"
     "<li><a href='http://www.nlc.cn/fw/3.html'>数字资源</a></li></ul>"},
    {"www.gov.cn", "中国政府网", "#a01010",
     "<h2>中国政府网</h2><p>中华人民共和国中央人民政府门户网站。</p><h3>政务服务</h3><ul>"
     "<li><a href='http://www.gov.cn/fuwu/1.html'>个人办事</a></li><li><a href='http://www.gov.cn/fuwu/2.html'>法人办事</a></li></ul>"},
    {"www.pku.edu.cn", "北京大学", "#8b0012",
     "<h2>北京大学</h2><p>北京大学创办于1898年，初名京师大学堂。</p><h3>校园新闻</h3><ul>"
     "<li><a href='http://www.pku.edu.cn/news/1.html'>图书馆开放时间调整通知</a></li>"
     "<li><a href='http://www.pku.edu.cn/news/2.html'>学术讲座预告</a></li></ul>"},
    {"www.tsinghua.edu.cn", "清华大学", "#660874",
     "<h2>清华大学</h2><p>自强不息，厚德载物。</p><h3>校园新闻</h3><ul>"
     "<li><a href='http://www.tsinghua.edu.cn/news/1.html'>新学期课程安排发布</a></li>"
     "<li><a href='http://www.tsinghua.edu.cn/news/2.html'>校园开放日活动</a></li></ul>"},
    {"www.baidu.com", "百度搜索", "#2932e1",
     "<div align='center'><p style='font-size:28pt;color:#2932e1'><b>百度搜索</b></p>"
     "<p>单击工具栏上的“搜索”按钮，在左侧的搜索栏中输入关键词，再单击“搜索”。</p>"
     "<p style='color:#666'>热门搜索：<a href='http://www.baidu.com/s?wd=计算机等级考试'>计算机等级考试</a> &nbsp; "
     "<a href='http://www.baidu.com/s?wd=天气预报'>天气预报</a> &nbsp; <a href='http://www.baidu.com/s?wd=网上图书馆'>网上图书馆</a></p></div>"},
};

QString frame(const QString& title, const QString& colour, const QString& body)
{
    return QStringLiteral("<html><head><title>%1</title></head><body style='margin:0'>"
                          "<table width='100%' cellpadding='10' bgcolor='%2'><tr><td>"
                          "<span style='color:white;font-size:16pt'><b>%1</b></span></td></tr></table>"
                          "<div style='margin:12px'>%3</div>"
                          "<hr><p align='center' style='color:#888;font-size:small'>%1 版权所有</p></body></html>")
        .arg(title.toHtmlEscaped(), colour, body);
}

const Site* siteOf(const QString& host)
{
    for (const Site& s : kSites)
        if (host == QLatin1String(s.host))
            return &s;
    return nullptr;
}

SimulatedPage searchResults(const QString& address, const QString& keyword)
{
    SimulatedPage p;
    p.address = address;
    p.title = QStringLiteral("%1_百度搜索").arg(keyword);
    const QString k = keyword.toHtmlEscaped();
    QString body = QStringLiteral("<p>找到相关结果约 1,280,000 个，关键词：<b>%1</b></p>").arg(k);
    struct Hit {
        QString title, address, text;
    };
    QList<Hit> hits;
    for (const Site& s : kSites) {
        const QString title = QString::fromUtf8(s.title);
        const QString plain = QTextDocumentFragment::fromHtml(QString::fromUtf8(s.body)).toPlainText();
        if (title.contains(keyword, Qt::CaseInsensitive) || plain.contains(keyword, Qt::CaseInsensitive))
            hits.append({title, QStringLiteral("http://%1/").arg(QLatin1String(s.host)), plain.left(60)});
    }
    hits.append({QStringLiteral("%1 - 百科").arg(keyword), QStringLiteral("http://baike.baidu.com/item/%1").arg(keyword),
                 QStringLiteral("%1的定义、相关知识与常见问题的介绍。").arg(keyword)});
    hits.append({QStringLiteral("%1_相关资讯").arg(keyword), QStringLiteral("http://news.baidu.com/ns?word=%1").arg(keyword),
                 QStringLiteral("与“%1”有关的最新资讯。").arg(keyword)});
    for (const Hit& h : hits)
        body += QStringLiteral("<p><a href='%1' style='font-size:13pt'>%2</a><br>%3<br>"
                               "<span style='color:#008000'>%4</span></p>")
                    .arg(h.address.toHtmlEscaped(), h.title.toHtmlEscaped(), h.text.toHtmlEscaped(),
                         h.address.toHtmlEscaped());
    p.html = frame(QStringLiteral("百度搜索"), QStringLiteral("#2932e1"), body);
    return p;
}
}  // namespace

QString SimulatedSites::searchAddress(const QString& keyword)
{
    QUrl url(QStringLiteral("http://www.baidu.com/s"));
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("wd"), keyword.trimmed());
    url.setQuery(q);
    return normalizeAddress(url.toString());
}

QString SimulatedSites::searchKeyword(const QString& address)
{
    const QUrl url(normalizeAddress(address));
    if (url.host() != QLatin1String("www.baidu.com") || url.path() != QLatin1String("/s"))
        return {};
    return QUrlQuery(url).queryItemValue(QStringLiteral("wd"), QUrl::FullyDecoded).trimmed();
}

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
    const QString keyword = searchKeyword(address);
    if (!keyword.isEmpty())
        return searchResults(address, keyword);

    const QUrl url(address);
    const QString host = url.host();
    if (const Site* s = siteOf(host)) {
        const QString title = QString::fromUtf8(s->title);
        if (url.path() == QLatin1String("/") && !url.hasQuery()) {
            p.title = title;
            p.html = frame(title, QLatin1String(s->colour), QString::fromUtf8(s->body));
        } else {
            p.title = title + QStringLiteral(" - 正文");
            p.html = frame(title, QLatin1String(s->colour),
                           QStringLiteral("<h3>栏目文章</h3><p>本页是 %1 的栏目文章。文章正文从略。</p>"
                                          "<p><a href='http://%2/'>返回首页</a></p>")
                               .arg(title.toHtmlEscaped(), host));
        }
        return p;
    }
    if (host.endsWith(QLatin1String(".baidu.com"))) {
        p.title = QStringLiteral("百度百科");
        p.html = frame(p.title, QStringLiteral("#2932e1"),
                       QStringLiteral("<p>本词条正在编辑中。</p><p><a href='http://www.baidu.com/'>返回百度搜索</a></p>"));
        return p;
    }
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

QString SimulatedSites::pageText(const SimulatedPage& page)
{
    QTextDocument doc;
    doc.setHtml(page.html);
    return doc.toPlainText();
}
