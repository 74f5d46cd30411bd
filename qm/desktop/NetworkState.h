#pragma once
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

// The simulated computer's network connections; the connection task checks
// read only this. Each connection is a property sheet keyed by ASCII names
// (Name, Type, Enabled, Phone, User, Dhcp, Ip, Mask, Gateway, DnsAuto, Dns1,
// Dns2, ShowIcon, Firewall, Share, Redial, ...), flags as "1"/"0".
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
