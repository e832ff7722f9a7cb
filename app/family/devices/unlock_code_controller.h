#pragma once

// The unlock-code dialog: the device's current rotating unlock code, in the form the
// child's device accepts, with the time until the next one.
//
// One fetch is in flight at a time and only the newest reply is shown. The countdown
// runs to a deadline from the reply's "expires_in" on the UI clock's monotonic time;
// at 0:00 the next code is fetched once, and a failing fetch is retried after a pause
// that grows (2 s doubling to 30 s) rather than every second; a reply whose code has
// less than a second left counts as a failed fetch. A failed first fetch
// offers "Try again". A copied code is marked as a secret for clipboard managers and
// taken off the clipboard when it expires or the dialog closes, if it is still there.

#include "foundation/ui/ui_clock.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace halcyne::devices {

class UnlockCodeController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString deviceId MEMBER m_deviceId NOTIFY inputChanged)
    Q_PROPERTY(QString code READ code NOTIFY changed)
    Q_PROPERTY(QString shownCode READ shownCode NOTIFY changed)
    Q_PROPERTY(QString spokenCode READ spokenCode NOTIFY changed)
    Q_PROPERTY(int secondsLeft READ secondsLeft NOTIFY changed)
    Q_PROPERTY(int period READ period NOTIFY changed)
    Q_PROPERTY(double ringValue READ ringValue NOTIFY changed)
    Q_PROPERTY(QString countdownText READ countdownText NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(bool canRetry READ canRetry NOTIFY changed)
    Q_PROPERTY(bool canCopy READ canCopy NOTIFY changed)

public:
    static constexpr int kStartPeriod = 300;
    static constexpr int kRetryMs = 2000;
    static constexpr int kMaxRetryMs = 30000;

    explicit UnlockCodeController(QObject *parent = nullptr);
    ~UnlockCodeController() override;

    QString code() const { return m_code; }
    // "1234 5678" for 8 characters, else as received.
    QString shownCode() const;
    // The characters separated by single spaces, for screen readers.
    QString spokenCode() const;
    int secondsLeft() const;
    int period() const { return m_period; }
    double ringValue() const;
    // "new code in m:ss".
    QString countdownText() const;
    QString errorText() const { return m_error; }
    // The first fetch failed: "Try again" is offered.
    bool canRetry() const { return m_code.isEmpty() && !m_error.isEmpty() && !m_inFlight; }
    bool canCopy() const { return !m_code.isEmpty(); }

    Q_INVOKABLE void retry();
    // Puts the code (without the space) on the clipboard, marked as a secret.
    Q_INVOKABLE void copyCode();
    // Takes a copied code off the clipboard if it is still there (on close).
    Q_INVOKABLE void forgetCopiedCode();

    QCoro::Task<> loadUnlockCode();
    int fetchesStarted() const { return m_fetches; }

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void inputChanged();
    void changed();

private:
    void tick();
    long long nowMs() const { return UiClock::current().monotonicMs(); }

    QString m_deviceId;
    QString m_code, m_error;
    long long m_deadlineMs = 0;
    int m_period = kStartPeriod;
    bool m_inFlight = false;
    int m_sequence = 0;
    int m_fetches = 0;
    int m_failures = 0;
    long long m_retryAtMs = 0;
    QString m_copied;
    std::unique_ptr<UiTimer> m_timer;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace halcyne::devices
