/*
 * Hands an address to the desktop shell and reports a refusal in a message box.
 */
#include "ui/WebAddress.h"

#include "platform/ShellOpen.h"
#include "ui/MessageBox.h"

void WebAddress::open(const QString& address, QWidget* parent)
{
    if (platform::shell().openAddress(address))
        return;
    MessageBox::information(QStringLiteral("无法打开网页，请检查是否安装了浏览器。\n") + address, parent);
}
