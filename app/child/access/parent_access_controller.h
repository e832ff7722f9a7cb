#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace halcyne {

// The parent access sheet: a PIN pad that checks the parent PIN or an unlock code with
// protection, then a small menu (resume, pause for a while, turn off). The sheet only
// collects the secret and the choice; `finished` carries {action, minutes, secret} to
// the sheet, which closes with it.
class ParentAccessController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool paused READ paused WRITE setPaused NOTIFY pausedChanged)
    Q_PROPERTY(int digitCount READ digitCount NOTIFY changed)
    Q_PROPERTY(int dotCount READ dotCount NOTIFY changed)
    Q_PROPERTY(QString pinError READ pinError NOTIFY changed)
    Q_PROPERTY(QString hintText READ hintText NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY changed)
    Q_PROPERTY(bool menuShown READ menuShown NOTIFY changed)
    Q_PROPERTY(bool helpShown READ helpShown WRITE setHelpShown NOTIFY changed)
    Q_PROPERTY(int pauseMinutes READ pauseMinutes WRITE setPauseMinutes NOTIFY changed)
    Q_PROPERTY(QString pauseLabel READ pauseLabel NOTIFY changed)
    Q_PROPERTY(QString pauseTitle READ pauseTitle NOTIFY pausedChanged)

public:
    static constexpr int kMinDigits = 4;
    static constexpr int kMaxDigits = 8;

    explicit ParentAccessController(QObject *parent = nullptr) : QObject(parent) {}

    bool paused() const { return m_paused; }
    void setPaused(bool paused);
    int digitCount() const { return int(m_digits.size()); }
    int dotCount() const { return std::max(kMinDigits, digitCount()); }
    QString pinError() const { return m_pinError.value_or(QString()); }
    QString hintText() const;
    bool busy() const { return m_busy; }
    bool canSubmit() const { return !m_busy && !m_menuShown && digitCount() >= kMinDigits; }
    bool menuShown() const { return m_menuShown; }
    bool helpShown() const { return m_helpShown; }
    void setHelpShown(bool shown);
    int pauseMinutes() const { return m_pauseMinutes; }
    void setPauseMinutes(int minutes);
    QString pauseLabel() const;
    QString pauseTitle() const;

    Q_INVOKABLE void appendDigit(const QString &digit);
    Q_INVOKABLE void deleteDigit();
    // The long press on delete: empties the digits (not while a check runs).
    Q_INVOKABLE void clearDigits();
    Q_INVOKABLE void submit();
    // A hardware key pressed (or repeated) while the pad has focus; whether it was used.
    Q_INVOKABLE bool handleKey(int key, const QString &text);
    Q_INVOKABLE void toggleHelp() { setHelpShown(!m_helpShown); }
    // Closes the sheet with the choice and the accepted secret.
    Q_INVOKABLE void finish(const QString &action, int minutes = 30);
    // "Turn off protection?" first; only a confirmed turn-off finishes the sheet.
    Q_INVOKABLE void confirmTurnOff();

    // How a secret is checked: none when accepted, else the text to show. By default
    // through the protection object's "verify".
    using Verifier = std::function<QCoro::Task<std::optional<QString>>(QString)>;
    void setVerifier(Verifier verify) { m_verify = std::move(verify); }
    static QCoro::Task<std::optional<QString>> verifyParentCode(QString secret);

    // What is shown, set directly (pictures of the sheet): the menu, or the pad with a
    // refusal.
    Q_INVOKABLE void showPreview(bool menu, const QString &pinError);

    // Tests: the digits entered so far.
    QString digitsForTesting() const { return m_digits; }

Q_SIGNALS:
    void changed();
    void pausedChanged();
    void finished(const QVariantMap &result);

private:
    QCoro::Task<> runSubmit(QString secret);
    QCoro::Task<> runConfirmTurnOff();

    bool m_paused = false;
    QString m_digits;
    QString m_acceptedSecret;
    std::optional<QString> m_pinError;
    bool m_busy = false;
    bool m_menuShown = false;
    bool m_helpShown = false;
    bool m_confirming = false;
    bool m_finished = false;
    int m_pauseMinutes = 30;
    Verifier m_verify;
};

} // namespace halcyne
