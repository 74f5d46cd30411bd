#pragma once
#include "NetworkState.h"

#include <QMainWindow>

class QListWidget;
class QLabel;

// "网络连接": the connections of the simulated computer, the new connection
// wizard, each connection's properties (TCP/IP, sharing, options) and status.
class NetworkConnections : public QMainWindow {
    Q_OBJECT
public:
    NetworkConnections(NetworkState& state, QWidget* parent = nullptr);

private:
    int current() const;   // index of the selected connection, -1 for none
    void fill();
    void newConnection();
    void properties();
    void status();
    void toggleEnabled();
    void rename();
    void remove();
    void shortcut();
    void setDefault();
    void showDetails();

    NetworkState& m_state;
    QListWidget* m_list;
    QLabel* m_details;
};
