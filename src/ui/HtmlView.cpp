/*
 * Looks up the view factory in the engine's module and calls it; a missing symbol and a null view
 * both end in one exception carrying the lookup's reason.
 */
#include "ui/HtmlView.h"

#include "platform/Modules.h"

#include <stdexcept>


HtmlView* createHtmlView(QWidget* parent)
{
    QString reason;
    auto create = reinterpret_cast<OrvantaCreateHtmlView>(
        platform::moduleSymbol(QStringLiteral("orvanta_html"), "orvanta_create_html_view", &reason));
    HtmlView* view = create ? create(parent) : nullptr;
    if (!view)
        throw std::runtime_error(QStringLiteral("无法加载网页显示组件，学习页面不能显示。请重新安装本软件。\n%1")
                                     .arg(reason)
                                     .toStdString());
    return view;
}

