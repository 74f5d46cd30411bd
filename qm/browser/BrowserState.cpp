/*
 * Builds the starting state of the simulated browser and answers lookups on it. The constructor
 * fills the public fields from the static tables, whose texts serve both as lists of choices and
 * as map keys, so a changed wording changes the key too. Afterwards value(), folder() and
 * findFavorite() read what those fields hold at that moment, and normalizeAddress() gives
 * addresses one comparable form. Nothing here emits changed(); after a direct write to the fields,
 * notify() is the separate step that does it.
 */
#include "BrowserState.h"

#include <QUrl>

// Seeded downloads and favorites leave their way empty, which sets them apart from entries
// recorded with one. Seeded addresses are already in the form normalizeAddress() returns, so they
// can be compared directly with normalized ones.
BrowserState::BrowserState()
{
    settings.homePage = defaultHomePage();
    // The value is an index into securityLevelNames(): the restricted zone starts at 0 (高), the
    // other three at 1 (中).
    for (const QString& zone : securityZones())
        settings.securityLevels.insert(zone, zone == QStringLiteral("受限制的站点") ? 0 : 1);
    // Switches every option on first, so the lines below need to name just the exceptions. An
    // option added to advancedOptions() therefore starts checked unless it is listed there. The
    // category is not part of the key, so option texts must be unique across categories.
    for (const auto& [category, options] : advancedOptions())
        for (const QString& o : options)
            settings.advanced.insert(o, true);
    // Each text must match advancedOptions() exactly, curly quotes included: operator[] inserts an
    // unknown key, so a misspelling would add a stray entry and leave the real option on. With
    // these six off, 13 of the 19 options start checked.
    settings.advanced[QStringLiteral("启用脚本调试")] = false;
    settings.advanced[QStringLiteral("总是以纯文本方式发送地址")] = false;
    settings.advanced[QStringLiteral("关闭浏览器时清空“Internet 临时文件”文件夹")] = false;
    settings.advanced[QStringLiteral("打印背景颜色和图像")] = false;
    settings.advanced[QStringLiteral("检查发行商的证书是否吊销")] = false;
    settings.advanced[QStringLiteral("对网页中的图像使用平滑处理")] = false;
    settings.options = defaultOptions();

    // All view values are text, with "1" and "0" for switches and margins kept as decimal strings,
    // so value() can return them the same way as options.
    view = {{QStringLiteral("工具栏/标准按钮"), QStringLiteral("1")}, {QStringLiteral("工具栏/地址栏"), QStringLiteral("1")},
            {QStringLiteral("工具栏/链接"), QStringLiteral("0")}, {QStringLiteral("全屏"), QStringLiteral("0")},
            {QStringLiteral("编码"), QStringLiteral("简体中文(GB2312)")}, {QStringLiteral("浏览器栏"), QString()},
            {QStringLiteral("历史记录/查看"), QStringLiteral("按日期")},
            {QStringLiteral("页面设置/纸张"), QStringLiteral("A4")}, {QStringLiteral("页面设置/来源"), QStringLiteral("自动选择")},
            {QStringLiteral("页面设置/方向"), QStringLiteral("纵向")},
            {QStringLiteral("页面设置/页眉"), QStringLiteral("&w&b页码，&p/&P")},
            {QStringLiteral("页面设置/页脚"), QStringLiteral("&u&b&d")},
            {QStringLiteral("页面设置/左"), QStringLiteral("19.05")}, {QStringLiteral("页面设置/右"), QStringLiteral("19.05")},
            {QStringLiteral("页面设置/上"), QStringLiteral("19.05")}, {QStringLiteral("页面设置/下"), QStringLiteral("19.05")}};

    // The finished download also appears among the files of 我的文档 below, while the one paused at 45
    // percent has no file in 考生文件夹. Keep the two lists in step when changing either.
    downloads = {{QStringLiteral("http://www.ruanjian-box.cn/down/unzip-helper.zip"), QStringLiteral("我的文档"),
                  QStringLiteral("unzip-helper.zip"), 100, QStringLiteral("已完成")},
                 {QStringLiteral("http://www.ruanjian-box.cn/down/dictionary.exe"), QStringLiteral("考生文件夹"),
                  QStringLiteral("dictionary.exe"), 45, QStringLiteral("已暂停")}};
    localFiles = {{QStringLiteral("我的文档"), {QStringLiteral("个人简历.doc"), QStringLiteral("学习计划.txt"), QStringLiteral("风景.jpg"),
                                                  QStringLiteral("unzip-helper.zip")}},
                  {QStringLiteral("考生文件夹"), {QStringLiteral("作业.doc"), QStringLiteral("实验报告.doc"), QStringLiteral("成绩表.xls")}},
                  {QStringLiteral("桌面"), {QStringLiteral("通知.txt")}}};

    // Field order differs between these lists: a history entry starts with the address, a favorite
    // with the name. Both are plain strings, so swapping them would still compile.
    history = {{QStringLiteral("http://www.orvanta.cn/"), QStringLiteral("Orvanta 学习网"), 6},
               {QStringLiteral("http://www.huayue-news.cn/"), QStringLiteral("华悦新闻网"), 3},
               {QStringLiteral("http://www.qingyu-weather.cn/"), QStringLiteral("晴雨天气网"), 9},
               {QStringLiteral("http://www.shuhai-lib.cn/"), QStringLiteral("书海图书馆"), 2},
               {QStringLiteral("http://www.xinzhi-edu.cn/"), QStringLiteral("新知教育网"), 4}};
    favorites = {{QStringLiteral("Orvanta 学习网"), QStringLiteral("http://www.orvanta.cn/")},
                 {QStringLiteral("新知教育网"), QStringLiteral("http://www.xinzhi-edu.cn/")}};
    folders = {{QStringLiteral("链接"),
                {{QStringLiteral("华悦新闻网"), QStringLiteral("http://www.huayue-news.cn/")},
                 {QStringLiteral("书海图书馆"), QStringLiteral("http://www.shuhai-lib.cn/")}}},
               {QStringLiteral("新闻"), {{QStringLiteral("晴雨天气网"), QStringLiteral("http://www.qingyu-weather.cn/")}}}};
}

QString BrowserState::defaultHomePage() { return QStringLiteral("http://www.orvanta.cn/"); }

// These names key settings.securityLevels and form the middle part of the "安全/zone/setting" option
// keys. The constructor and defaultOptions() also compare against 受限制的站点 literally.
QStringList BrowserState::securityZones()
{
    return {QStringLiteral("Internet"), QStringLiteral("本地 Intranet"), QStringLiteral("受信任的站点"),
            QStringLiteral("受限制的站点")};
}

// Order matters, because settings store the index: 0 is the strictest level and 3 the loosest.
// Inserting a name in the middle would shift the meaning of stored values.
QStringList BrowserState::securityLevelNames()
{
    return {QStringLiteral("高"), QStringLiteral("中"), QStringLiteral("中低"), QStringLiteral("低")};
}

// Runs from blocking all cookies to accepting all; the default privacyLevel of 3 selects 中.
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

// The first three also key the localFiles filled by the constructor; the two drives have no entry
// there at the start.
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

// Both 网页 types share .htm, which is also the result for any text that is not in saveTypes().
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
              QStringLiteral("在地址栏中显示“转到”按钮"), QStringLiteral("启用自动完成"),
              QStringLiteral("下划线链接"), QStringLiteral("启用第三方浏览器扩展"),
              QStringLiteral("下载完成后发出通知")}},
            {QStringLiteral("多媒体"),
             {QStringLiteral("在网页中播放动画"), QStringLiteral("在网页中播放声音"), QStringLiteral("显示图片"),
              QStringLiteral("在网页中播放视频"), QStringLiteral("对网页中的图像使用平滑处理")}},
            {QStringLiteral("打印"), {QStringLiteral("打印背景颜色和图像")}},
            {QStringLiteral("安全"),
             {QStringLiteral("关闭浏览器时清空“Internet 临时文件”文件夹"), QStringLiteral("检查发行商的证书是否吊销"),
              QStringLiteral("启用集成 Windows 验证")}},
            {QStringLiteral("HTTP 1.1 设置"), {QStringLiteral("使用 HTTP 1.1"), QStringLiteral("通过代理连接使用 HTTP 1.1")}},
            {QStringLiteral("国际"), {QStringLiteral("总是以纯文本方式发送地址")}}};
}

// Returns a fresh map on each call, so changing the result does not touch a state's settings.
// Check boxes hold "1" or "0", and entries with several values, such as the certificate lists, put
// one on each line.
QMap<QString, QString> BrowserState::defaultOptions()
{
    QMap<QString, QString> o;
    // Converts from UTF-8 explicitly because the keys and values are Chinese text in plain char
    // literals.
    auto set = [&o](const char* key, const char* value) { o.insert(QString::fromUtf8(key), QString::fromUtf8(value)); };
    set("临时文件/检查较新版本", "自动");
    set("临时文件/磁盘空间", "250");
    set("颜色/使用系统颜色", "1");
    set("颜色/文字", "黑色");
    set("颜色/背景", "白色");
    set("颜色/未访问的链接", "蓝色");
    set("颜色/已访问的链接", "紫色");
    set("颜色/使用悬停颜色", "0");
    set("颜色/悬停", "红色");
    set("字体/语言脚本", "简体中文");
    set("字体/网页字体", "宋体");
    set("字体/纯文本字体", "新宋体");
    set("语言", "中文(中国) [zh-cn]");
    set("辅助功能/忽略颜色", "0");
    set("辅助功能/忽略字体样式", "0");
    set("辅助功能/忽略字体大小", "0");
    set("辅助功能/使用样式表", "0");
    set("辅助功能/样式表", "");
    set("受信任的站点", "");
    set("受信任的站点/要求验证", "1");
    set("受限制的站点", "");
    set("本地 Intranet", "");
    // Adds one entry per zone and custom setting, 4 × 9 = 36 in all. For Internet, 下载未签名的 ActiveX
    // 控件 gives 禁用, the form and clipboard settings give 提示, and the other six give 启用.
    for (const QString& zone : securityZones()) {
        // Tested before the setting's name, so the restricted zone gets 禁用 for all nine.
        const bool restricted = zone == QStringLiteral("受限制的站点");
        for (const QString& c : customSettings())
            o.insert(QStringLiteral("安全/%1/%2").arg(zone, c),
                     restricted ? QStringLiteral("禁用")
                                : (c == QStringLiteral("下载未签名的 ActiveX 控件") ? QStringLiteral("禁用")
                                   : c == QStringLiteral("提交非加密表单数据") || c == QStringLiteral("允许对剪贴板进行编程访问")
                                       ? QStringLiteral("提示")
                                       : QStringLiteral("启用")));
    }
    set("弹出窗口/阻止", "1");
    set("弹出窗口/允许的站点", "");
    set("弹出窗口/播放声音", "1");
    set("弹出窗口/显示信息栏", "1");
    set("弹出窗口/筛选级别", "中");
    set("隐私/替代自动处理", "0");
    set("隐私/第一方 Cookie", "接受");
    set("隐私/第三方 Cookie", "接受");
    set("隐私/总是允许会话 Cookie", "0");
    set("隐私/阻止的站点", "");
    set("隐私/允许的站点", "");
    set("分级审查/启用", "0");
    set("分级审查/语言", "0");
    set("分级审查/裸体", "0");
    set("分级审查/性", "0");
    set("分级审查/暴力", "0");
    set("分级审查/允许未分级站点", "0");
    set("分级审查/监护人密码", "");
    set("证书/个人", "张明 (zhangming@orvanta.cn)");
    set("证书/其他人", "李华 (lihua@orvanta.cn)\n王芳 (wangfang@orvanta.cn)");
    set("证书/中级证书颁发机构", "Orvanta Intermediate CA\nXinzhi Education Sub CA");
    set("证书/受信任的根证书颁发机构", "Orvanta Root CA\nXinzhi Education Root CA\nHuayue Secure Server CA\nTest Demo Root 2003");
    set("证书/已导出", "");
    set("自动完成/Web 地址", "1");
    set("自动完成/表单", "1");
    set("自动完成/表单上的用户名和密码", "1");
    set("自动完成/提示保存密码", "1");
    set("自动完成/已清除表单", "0");
    set("自动完成/已清除密码", "0");
    set("拨号/方式", "从不进行拨号连接");
    set("局域网/自动检测设置", "1");
    set("局域网/使用自动配置脚本", "0");
    set("局域网/脚本地址", "");
    set("局域网/使用代理服务器", "0");
    set("局域网/代理地址", "");
    set("局域网/代理端口", "");
    set("局域网/跳过本地地址", "0");
    set("代理/所有协议相同", "1");
    set("代理/FTP 地址", "");
    set("代理/FTP 端口", "");
    set("代理/例外", "");
    set("程序/HTML 编辑器", "记事本");
    set("程序/电子邮件", "Internet 邮件");
    set("程序/新闻组", "Internet 邮件");
    set("程序/Internet 呼叫", "网络会议");
    set("程序/日历", "(无)");
    set("程序/联系人列表", "通讯簿");
    set("程序/检查默认浏览器", "1");
    return o;
}

// These texts end the "安全/..." keys, and three of them are matched literally in defaultOptions();
// reword them in both places, or the setting falls through to 启用.
QStringList BrowserState::customSettings()
{
    return {QStringLiteral("下载未签名的 ActiveX 控件"), QStringLiteral("运行 ActiveX 控件和插件"),
            QStringLiteral("文件下载"), QStringLiteral("字体下载"), QStringLiteral("活动脚本"),
            QStringLiteral("允许对剪贴板进行编程访问"), QStringLiteral("提交非加密表单数据"),
            QStringLiteral("显示混合内容"), QStringLiteral("使用弹出窗口阻止程序")};
}

// Keys are a save location, a backslash and the file name; values are written like the entries of
// the "证书/..." options.
QMap<QString, QString> BrowserState::certificateFiles()
{
    return {{QStringLiteral("我的文档\\明德大学根证书.cer"), QStringLiteral("Mingde University Root CA")},
            {QStringLiteral("考生文件夹\\Orvanta邮件签名.cer"), QStringLiteral("Orvanta Mail Signing CA")},
            {QStringLiteral("考生文件夹\\王老师.cer"), QStringLiteral("王老师 (wanglaoshi@orvanta.cn)")},
            {QStringLiteral("桌面\\新知教育中级证书.cer"), QStringLiteral("Xinzhi Education Class 2 CA")}};
}

QStringList BrowserState::printers()
{
    return {QStringLiteral("Orvanta 激光打印机"), QStringLiteral("办公室彩色打印机"), QStringLiteral("传真")};
}

// Options win over view settings when both hold the key. An unknown key yields an empty string and
// is not inserted.
QString BrowserState::value(const QString& key) const
{
    // Tests for presence rather than for a non-empty value, so an option that is set but blank is
    // still returned instead of falling through to view.
    if (settings.options.contains(key))
        return settings.options.value(key);
    return view.value(key);
}

// The pointer leads into folders itself, so edits through it change the state. Don't keep it after
// folders is added to, removed from or reassigned. Names match exactly, including case.
FavoriteFolder* BrowserState::folder(const QString& name)
{
    for (FavoriteFolder& f : folders)
        if (f.name == name)
            return &f;
    return nullptr;
}

// Searches one level only: the top level or the named folder, never both. The result points into
// the state's lists and is valid only until they change.
const Favorite* BrowserState::findFavorite(const QString& name, const QString& folderName) const
{
    const QList<Favorite>* items = &favorites;
    if (!folderName.isEmpty()) {
        // Clearing the pointer tells an unknown folder, which ends in nullptr, from an existing
        // but empty one, and prevents a silent search of the top level.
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
