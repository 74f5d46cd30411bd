#pragma once
#include "app/ModuleForm.h"
#include "bank/Connection.h"
#include "bank/Query.h"

// The practice player.
class Tsbs : public ModuleForm {
    Q_OBJECT
public:
    explicit Tsbs(QWidget* parent = nullptr);
    Query& query() { return m_query; }
    QWidget* Panel2 = nullptr;   // host panel

private:
    Connection m_connection;
    Query m_query{m_connection};
};
