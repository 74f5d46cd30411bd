#pragma once
#include "ChatState.h"

#include <QMainWindow>

class QComboBox;
class QLineEdit;
class QTreeWidget;

// "云聊": the buddy list in groups, the own status and signature, chat windows,
// finding and adding buddies, groups, and the client's settings.
class ChatClient : public QMainWindow {
    Q_OBJECT
public:
    ChatClient(ChatState& state, QWidget* parent = nullptr);

private:
    int current() const;   // the selected buddy, -1 for none (or a group)
    void fill();
    void addBuddy();
    void newGroup();
    void moveBuddy();
    void renameBuddy();
    void deleteBuddy();
    void blockBuddy();
    void chat();
    void settings();

    ChatState& m_state;
    QTreeWidget* m_buddies;
    QComboBox* m_status;
    QLineEdit* m_signature;
};
