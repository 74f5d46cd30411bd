/*
 * Seeds the list of simulated connections with one LAN and one dial-up entry, and looks entries up
 * by their display name. Callers edit the public list directly, so changed() goes out only when
 * someone calls notify() after an edit.
 */
#include "NetworkState.h"

// Fills the list without calling notify(), since nothing can be connected to the signal during
// construction.
NetworkState::NetworkState()
{
    // No "Way." keys are set here, so a starting value has no recorded origin until something
    // writes one. The two maps hold different keys: the LAN entry has no Default or Phone, and
    // value() returns an empty string for those. Flags are text, so compare with "1"; "0" is a
    // non-empty string too.
    connections = {
        {{QStringLiteral("Name"), QStringLiteral("本地连接")},
         {QStringLiteral("Type"), lanType()},
         {QStringLiteral("Device"), QStringLiteral("Realtek RTL8139 快速以太网适配器")},
         {QStringLiteral("Enabled"), QStringLiteral("1")},
         {QStringLiteral("Dhcp"), QStringLiteral("1")},
         {QStringLiteral("DnsAuto"), QStringLiteral("1")},
         {QStringLiteral("ShowIcon"), QStringLiteral("0")},
         {QStringLiteral("Notify"), QStringLiteral("1")},
         {QStringLiteral("Firewall"), QStringLiteral("0")},
         {QStringLiteral("Share"), QStringLiteral("0")},
         {QStringLiteral("ShareControl"), QStringLiteral("0")},
         {QStringLiteral("Client"), QStringLiteral("1")},
         {QStringLiteral("FileSharing"), QStringLiteral("1")},
         {QStringLiteral("QoS"), QStringLiteral("1")},
         {QStringLiteral("Tcpip"), QStringLiteral("1")}},
        {{QStringLiteral("Name"), QStringLiteral("拨号连接")},
         {QStringLiteral("Type"), dialUpType()},
         {QStringLiteral("Device"), QStringLiteral("调制解调器 - 标准 56000 bps 调制解调器")},
         {QStringLiteral("Enabled"), QStringLiteral("1")},
         {QStringLiteral("Phone"), QStringLiteral("95700")},
         {QStringLiteral("User"), QStringLiteral("95700")},
         {QStringLiteral("Dhcp"), QStringLiteral("1")},
         {QStringLiteral("DnsAuto"), QStringLiteral("1")},
         {QStringLiteral("ShowIcon"), QStringLiteral("1")},
         {QStringLiteral("Firewall"), QStringLiteral("0")},
         {QStringLiteral("Share"), QStringLiteral("0")},
         {QStringLiteral("ShareControl"), QStringLiteral("0")},
         {QStringLiteral("PromptName"), QStringLiteral("1")},
         {QStringLiteral("ShowProgress"), QStringLiteral("1")},
         {QStringLiteral("Redial"), QStringLiteral("3")},
         {QStringLiteral("RedialInterval"), QStringLiteral("1 分钟")},
         {QStringLiteral("IdleHangup"), QStringLiteral("从不")},
         {QStringLiteral("Default"), QStringLiteral("1")},
         {QStringLiteral("Client"), QStringLiteral("1")},
         {QStringLiteral("FileSharing"), QStringLiteral("1")},
         {QStringLiteral("QoS"), QStringLiteral("1")},
         {QStringLiteral("Tcpip"), QStringLiteral("1")}},
    };
}

// Matches the name exactly, including case. With the starting list, "拨号连接" gives 1. The index is a
// position, so it goes stale once entries are inserted, removed or reordered.
int NetworkState::indexOf(const QString& name) const
{
    // With duplicate names the lowest index wins, leaving later ones unreachable by name.
    for (int i = 0; i < connections.size(); ++i)
        if (connections.at(i).value(QStringLiteral("Name")) == name)
            return i;
    // Check for -1 before passing the result to at(), which needs a valid index.
    return -1;
}
