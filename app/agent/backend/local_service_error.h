#pragma once

#include <QString>

#include <stdexcept>

namespace halcyne {

// The error of every protection-backend operation: a code ("not_installed",
// "not_running", "wrong_pin", "locked", the agent's and the cloud's codes, ...) and a
// message for the user.
class LocalServiceError : public std::runtime_error {
public:
    LocalServiceError(QString code, QString message)
        : std::runtime_error((code + QStringLiteral(": ") + message).toStdString()),
          m_code(std::move(code)), m_message(std::move(message))
    {
    }
    QString code() const { return m_code; }
    QString message() const { return m_message; }

private:
    QString m_code;
    QString m_message;
};

inline constexpr char kNotInstalledMessage[] =
    "The Olvane Halcyne protection service is not installed or not running on this computer.";
inline constexpr char kNotRunningMessage[] = "The Olvane Halcyne protection service is not answering.";

} // namespace halcyne
