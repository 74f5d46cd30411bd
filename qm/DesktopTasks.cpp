// The task kinds worked in the simulated computer's network connections.
#include "FreeText.h"
#include "TaskKind.h"
#include "desktop/DesktopTask.h"

namespace {
// net.connection: the connection named Connection has every other given key
// (Type, Enabled, Phone, User, Password, Default, Shortcut, AllUsers, Dhcp, Ip,
// Mask, Gateway, DnsAuto, Dns1, Dns2, ShowIcon, Notify, Firewall, Share,
// ShareControl, PromptName, ShowProgress, Redial, RedialInterval, IdleHangup,
// Service, Client, FileSharing, QoS, Tcpip). Exists=0: no such connection;
// Old: a renamed connection whose old name is gone. Way: every given key got
// its value that way ("status:Disable", "status:Properties" ...).
bool connectionDone(const NetworkState& s, const TaskDefinition& t)
{
    static const QStringList keys = {
        QStringLiteral("Type"), QStringLiteral("Enabled"), QStringLiteral("Phone"), QStringLiteral("User"),
        QStringLiteral("Password"), QStringLiteral("Default"), QStringLiteral("Shortcut"), QStringLiteral("AllUsers"),
        QStringLiteral("Dhcp"), QStringLiteral("Ip"), QStringLiteral("Mask"), QStringLiteral("Gateway"),
        QStringLiteral("DnsAuto"), QStringLiteral("Dns1"), QStringLiteral("Dns2"), QStringLiteral("ShowIcon"),
        QStringLiteral("Notify"), QStringLiteral("Firewall"), QStringLiteral("Share"), QStringLiteral("ShareControl"),
        QStringLiteral("PromptName"), QStringLiteral("ShowProgress"), QStringLiteral("Redial"), QStringLiteral("RedialInterval"),
        QStringLiteral("IdleHangup"), QStringLiteral("Service"), QStringLiteral("Client"), QStringLiteral("FileSharing"),
        QStringLiteral("QoS"), QStringLiteral("Tcpip")};
    const int i = s.indexOf(t.value(QStringLiteral("Connection")).trimmed());
    if (t.value(QStringLiteral("Exists")).trimmed() == QLatin1String("0"))
        return i < 0;
    if (i < 0)
        return false;
    const QString old = t.value(QStringLiteral("Old")).trimmed();
    if (!old.isEmpty() && s.indexOf(old) >= 0)
        return false;
    const ConnectionProperties& c = s.connections.at(i);
    const QString absent = QStringLiteral("\x01");
    for (const QString& k : keys) {
        const QString wanted = t.value(k, absent);
        if (wanted == absent)
            continue;
        if (!FreeText::same(c.value(k), wanted) || !t.wayMatches(c.value(QStringLiteral("Way.") + k)))
            return false;
    }
    return true;
}
}  // namespace

void registerDesktopKinds()
{
    TaskKind k;
    k.name = QStringLiteral("net.connection");
    k.create = [](const TaskDefinition& task, QWidget* parent) { return new DesktopTask(task, connectionDone, parent); };
    k.ways = {QStringLiteral("wizard"), QStringLiteral("properties"), QStringLiteral("status:Properties"), QStringLiteral("status:Disable"),
              QStringLiteral("command"), QStringLiteral("rename")};
    TaskKinds::add(k);
}
