#pragma once

#include "agent/backend/protection_backend.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QQmlEngine;
class QJSEngine;

namespace halcyne {

// The child screens' one way to protection: the protection backend chosen for this copy
// of the app (the local protection service when its token file exists, the in-app
// device agent otherwise), plus a revision that grows whenever something done through
// it changed the device's protection (paired, asked, paused, resumed, turned off), so
// every open child screen can refresh.
//
// From a controller:
//   auto &protection = ChildProtection::instance();
//   const BackendJson status = co_await protection.status();
//   co_await protection.pairThisDevice({.pairingCode = code});   // raises LocalServiceError
// From QML: ChildProtection.backendKind, ChildProtection.revision.
class ChildProtection : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString backendKind READ backendKind NOTIFY backendChanged)
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)
public:
    static ChildProtection &instance();
    static ChildProtection *create(QQmlEngine *, QJSEngine *);

    // The backend in use: the one set for a test, else the app-wide selection.
    ProtectionBackend &backend();
    // "local_service" or "in_app".
    QString backendKind();
    // Tests: route every operation to another backend (not owned); null goes back to the
    // app-wide selection.
    void setBackendForTesting(ProtectionBackend *backend);

    int revision() const { return m_revision; }
    // Something changed protection outside these operations (a set-up screen of its own).
    Q_INVOKABLE void bumpRevision();

    // The backend's operations. Failures are the backend's (LocalServiceError, or
    // something unexpected); the ones that change protection bump the revision when they
    // succeed.
    QCoro::Task<BackendJson> status();
    QCoro::Task<BackendJson> setupSteps();
    QCoro::Task<BackendJson> requests();
    QCoro::Task<> askParent(QString kind, QString label, QString message, qint64 minutes, QString subject);
    QCoro::Task<> openSetupStep(QString stepId);
    // "verify" only checks the secret and changes nothing.
    QCoro::Task<BackendJson> performParentAction(QString secret, QString action,
                                                 qint64 minutes = ProtectionBackend::kDefaultParentActionMinutes);
    QCoro::Task<BackendJson> pairThisDevice(PairingRequest request);
    QCoro::Task<std::optional<BackendJson>> takePendingAsk();

Q_SIGNALS:
    void backendChanged();
    void revisionChanged();

private:
    ChildProtection() = default;

    ProtectionBackend *m_testBackend = nullptr;
    int m_revision = 0;
};

} // namespace halcyne
