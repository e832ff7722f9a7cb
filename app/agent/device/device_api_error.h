#pragma once

#include <QString>

#include <stdexcept>

namespace halcyne {

// An error of the signed device API or of one of the agent's own operations: a
// machine-readable code ("offline", "device_removed", "http_500", "bad_bundle", ...)
// and a message for the user.
class DeviceApiError : public std::runtime_error {
public:
    DeviceApiError(QString code, QString message)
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

inline constexpr char kOfflineMessage[] = "Halcyne can't reach the internet right now. Try again in a moment.";
inline constexpr char kGenericErrorMessage[] = "Something went wrong.";

} // namespace halcyne
