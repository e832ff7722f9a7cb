#pragma once

#include <QString>

#include <stdexcept>

namespace halcyne {

// The shape of every error the app shows to a user: a machine-readable code
// ("offline", "invalid_session", "wrong_pin", ...) and a sentence for the user.
// ParentApiError, DeviceApiError and LocalServiceError are its kinds; a screen shows
// the message of any of them (see errorMessageToShow).
class CodedError : public std::runtime_error {
public:
    CodedError(QString code, QString message)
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

// What a user is shown when a failure carries no message of its own.
inline constexpr char kGenericErrorMessage[] = "Something went wrong.";

} // namespace halcyne
