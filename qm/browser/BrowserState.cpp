#include "BrowserState.h"

#include <QUrl>

BrowserState::BrowserState()
{
    settings.homePage = defaultHomePage();
    for (const QString& zone : securityZones())
        settings.securityLevels.insert(zone, zone == QStringLiteral("受限制的站点") ? 0 : 1);
    for (const auto& [category, options] : advancedOptions())
        for (const QString& o : options)
            settings.advanced.insert(o, true);
    settings.advanced[QStringLiteral("启用脚本调试")] = false;
    settings.advanced[QStringLiteral("总是以纯文本方式发送地址")] = false;

    history = {{QStringLiteral("http://www.orvanta.cn/"), QStringLiteral("Orvanta 学习网")},
               {QStringLiteral("http://www.people.com.cn/"), QStringLiteral("人民网")},
               {QStringLiteral("http://www.weather.com.cn/"), QStringLiteral("中国天气网")}};
    favorites = {{QStringLiteral("Orvanta 学习网"), QStringLiteral("http://www.orvanta.cn/")},
                 {QStringLiteral("中国教育和科研计算机网"), QStringLiteral("http://www.edu.cn/")}};
    folders = {{QStringLiteral("链接"),
                {{QStringLiteral("人民网"), QStringLiteral("http://www.people.com.cn/")},
                 {QStringLiteral("国家图书馆"), QStringLiteral("http://www.nlc.cn/")}}},
               {QStringLiteral("新闻"), {{QStringLiteral("中国天气网"), QStringLiteral("http://www.weather.com.cn/")}}}};
}

QString BrowserState::defaultHomePage() { return QStringLiteral("http://www.orvanta.cn/"); }

QStringList BrowserState::securityZones()
{
    return {QStringLiteral("Internet"), QStringLiteral("本地 Intranet"), QStringLiteral("受信任的站点"),
            QStringLiteral("受限制的站点")};
}

QStringList BrowserState::securityLevelNames()
{
    return {QStringLiteral("高"), QStringLiteral("中"), QStringLiteral("中低"), QStringLiteral("低")};
}

QStringList BrowserState::privacyLevelNames()
{
    return {QStringLiteral("阻止所有 Cookie"), QStringLiteral("高"), QStringLiteral("中高"), QStringLiteral("中"),
            QStringLiteral("低"), QStringLiteral("接受所有 Cookie")};
}

QStringList BrowserState::textSizeNames()
{
    return {QStringLiteral("最大"), QStringLiteral("较大"), QStringLiteral("中"), QStringLiteral("较小"),
            QStringLiteral("最小")};
}

QStringList BrowserState::saveLocations()
{
    return {QStringLiteral("桌面"), QStringLiteral("我的文档"), QStringLiteral("考生文件夹"),
            QStringLiteral("本地磁盘 (C:)"), QStringLiteral("本地磁盘 (D:)")};
}

QStringList BrowserState::saveTypes()
{
    return {QStringLiteral("网页，全部"), QStringLiteral("Web 档案，单一文件"), QStringLiteral("网页，仅 HTML"),
            QStringLiteral("文本文件")};
}

QString BrowserState::extensionOf(const QString& saveType)
{
    if (saveType == QStringLiteral("Web 档案，单一文件"))
        return QStringLiteral(".mht");
    if (saveType == QStringLiteral("文本文件"))
        return QStringLiteral(".txt");
    return QStringLiteral(".htm");
}

QList<QPair<QString, QStringList>> BrowserState::advancedOptions()
{
    return {{QStringLiteral("浏览"),
             {QStringLiteral("启用脚本调试"), QStringLiteral("显示友好 HTTP 错误信息"),
              QStringLiteral("在地址栏中显示“转到”按钮"), QStringLiteral("启用自动完成")}},
            {QStringLiteral("多媒体"),
             {QStringLiteral("在网页中播放动画"), QStringLiteral("在网页中播放声音"), QStringLiteral("显示图片"),
              QStringLiteral("在网页中播放视频")}},
            {QStringLiteral("HTTP 1.1 设置"), {QStringLiteral("使用 HTTP 1.1")}},
            {QStringLiteral("国际"), {QStringLiteral("总是以纯文本方式发送地址")}}};
}

FavoriteFolder* BrowserState::folder(const QString& name)
{
    for (FavoriteFolder& f : folders)
        if (f.name == name)
            return &f;
    return nullptr;
}

const Favorite* BrowserState::findFavorite(const QString& name, const QString& folderName) const
{
    const QList<Favorite>* items = &favorites;
    if (!folderName.isEmpty()) {
        items = nullptr;
        for (const FavoriteFolder& f : folders)
            if (f.name == folderName)
                items = &f.items;
        if (!items)
            return nullptr;
    }
    for (const Favorite& f : *items)
        if (f.name == name)
            return &f;
    return nullptr;
}

QString normalizeAddress(const QString& address)
{
    QString a = address.trimmed();
    if (a.isEmpty())
        return {};
    if (a.compare(QLatin1String("about:blank"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("about:blank");
    if (!a.contains(QLatin1String("://")))
        a.prepend(QLatin1String("http://"));
    QUrl url(a, QUrl::TolerantMode);
    if (!url.isValid() || url.host().isEmpty())
        return address.trimmed();
    url.setScheme(url.scheme().toLower());
    url.setHost(url.host().toLower());
    if (url.path().isEmpty())
        url.setPath(QStringLiteral("/"));
    return url.toString();
}
