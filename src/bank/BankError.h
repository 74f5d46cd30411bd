#pragma once
#include <QString>
#include <stdexcept>

// An error of the question bank: carries the engine's message, shown as it is
// in the standard error box.
class BankError : public std::runtime_error {
public:
    explicit BankError(const QString& message, int code = 0)
        : std::runtime_error(message.toStdString()), m_message(message), m_code(code) {}
    QString message() const { return m_message; }
    int code() const { return m_code; }

private:
    QString m_message;
    int m_code;
};
