#pragma once

// The pairing dialog: asks the service for a one-time pairing code (optionally for a
// child), shows it with its QR code and a countdown, and lists the family's devices
// until one appears that the devices page did not know when it opened the dialog, then
// names that device.
//
// The countdown runs to a deadline taken from the reply's "expires_in" on the UI
// clock's monotonic time, so it neither drifts with late timer ticks nor follows the
// wall clock. At most one device list request is in flight; after a failure the next
// waits longer (3 s doubling to 30 s). The listing goes on after the code expired,
// until a device is found or the dialog closes: any new device counts, whichever code
// it used.

#include "foundation/json/json_value.h"
#include "foundation/ui/ui_clock.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace halcyne::devices {

class PairingController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString childId MEMBER m_childId NOTIFY inputChanged)
    Q_PROPERTY(QString childName MEMBER m_childName NOTIFY inputChanged)
    // The ids of the devices the opener knew; any other device is the new one.
    Q_PROPERTY(QStringList knownDeviceIds MEMBER m_knownDeviceIds NOTIFY inputChanged)
    Q_PROPERTY(QString state READ state NOTIFY changed)
    Q_PROPERTY(QString code READ code NOTIFY changed)
    Q_PROPERTY(QString qrText READ qrText NOTIFY changed)
    Q_PROPERTY(int secondsLeft READ secondsLeft NOTIFY changed)
    Q_PROPERTY(double ringValue READ ringValue NOTIFY changed)
    Q_PROPERTY(QString validityText READ validityText NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(QString caption READ caption NOTIFY inputChanged)
    Q_PROPERTY(QString foundTitle READ foundTitle NOTIFY changed)
    Q_PROPERTY(QString foundText READ foundText NOTIFY changed)
    Q_PROPERTY(bool polling READ polling NOTIFY changed)

public:
    static constexpr int kCodeSeconds = 600;
    static constexpr int kPollMs = 3000;
    static constexpr int kMaxPollBackoffMs = 30000;

    explicit PairingController(QObject *parent = nullptr);
    ~PairingController() override;

    // "requesting", "showing", "expired", "failed" or "found".
    QString state() const;
    QString code() const { return m_code; }
    // The reply's "qr" text, encoded by the view as it comes.
    QString qrText() const { return m_qr; }
    int secondsLeft() const;
    double ringValue() const { return secondsLeft() / double(kCodeSeconds); }
    // "Works once · m:ss left", or "This code has expired." at 0.
    QString validityText() const;
    QString errorText() const { return m_error; }
    // "PAIR A DEVICE", or "<CHILD>'S DEVICE".
    QString caption() const;
    QString foundTitle() const;
    QString foundText() const;
    bool polling() const { return m_pollInFlight; }

    // Asks for a (new) code: the start, "New code" and "Try again".
    Q_INVOKABLE void startPairing();
    // Puts the code on the clipboard and says so.
    Q_INVOKABLE void copyCode();
    QCoro::Task<> requestCode();

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void inputChanged();
    void changed();
    // A new device appeared (the medium haptic feedback has been asked for).
    void deviceFound();

private:
    void tick();
    QCoro::Task<> pollForNewDevice();
    long long nowMs() const { return UiClock::current().monotonicMs(); }

    QString m_childId, m_childName;
    QStringList m_knownDeviceIds;
    bool m_requesting = false;
    bool m_hasCode = false;
    QString m_code, m_qr, m_error;
    long long m_deadlineMs = 0;
    int m_generation = 0;
    bool m_pollInFlight = false;
    long long m_nextPollMs = 0;
    int m_pollFailures = 0;
    Json m_found;
    std::unique_ptr<UiTimer> m_timer;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace halcyne::devices
