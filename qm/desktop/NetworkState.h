#pragma once
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

// The simulated computer's network connections; the connection task checks
// read only this. Each connection is a property sheet keyed by ASCII names
// (Name, Type, Enabled, Phone, User, Dhcp, Ip, Mask, Gateway, DnsAuto, Dns1,
// Dns2, ShowIcon, Firewall, Share, Redial, ...), flags as "1"/"0". Beside a
// property, "Way.<name>" keeps the way it got its value: "wizard" (made by the
// new connection wizard), "properties", "status:Properties" (the 属性 button
// of the status box), "status:Disable", "command" (menu, task pane), "rename".
using ConnectionProperties = QMap<QString, QString>;

class NetworkState : public QObject {
    Q_OBJECT
public:
    NetworkState();

    static QString lanType() { return QStringLiteral("局域网"); }
    static QString dialUpType() { return QStringLiteral("拨号"); }
    static QString broadbandType() { return QStringLiteral("宽带"); }

    QList<ConnectionProperties> connections;
    int indexOf(const QString& name) const;
    void notify() { emit changed(); }

signals:
    void changed();
};
