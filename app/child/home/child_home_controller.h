#pragma once

#include "child/home/child_rows_model.h"
#include "foundation/json/json_value.h"
#include "foundation/ui/ui_clock.h"

#include <QCoroTask>
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace halcyne {

// The child home: what protection shows on this device right now (status, time left,
// the child's requests and their answers, recent blocks, the protection checklist),
// kept current every 20 s, when the app comes back to the front and after every change
// made through the protection object. Its actions: ask a parent, the parent access
// sheet, opening an unfinished protection step.
class ChildHomeController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // "loading" (nothing yet), "error", "notProtected" or "home".
    Q_PROPERTY(QString phase READ phase NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(QString greeting READ greeting NOTIFY changed)
    Q_PROPERTY(QString statusLine READ statusLine NOTIFY changed)
    Q_PROPERTY(QString timeLeftFigure READ timeLeftFigure NOTIFY changed)
    Q_PROPERTY(QString timeLeftCaption READ timeLeftCaption NOTIFY changed)
    Q_PROPERTY(bool paused READ paused NOTIFY changed)
    Q_PROPERTY(halcyne::ChildRowsModel *recentBlocks READ recentBlocks CONSTANT)
    Q_PROPERTY(halcyne::ChildRowsModel *requests READ requests CONSTANT)
    Q_PROPERTY(halcyne::ChildRowsModel *steps READ steps CONSTANT)
    // An ask (sheet or sending) or a parent action is running: the matching taps wait.
    Q_PROPERTY(bool asking READ asking NOTIFY busyChanged)
    Q_PROPERTY(bool parentBusy READ parentBusy NOTIFY busyChanged)
    // Off: no refresh of its own, no timer, no pending-ask check (pictures and previews).
    Q_PROPERTY(bool live READ live WRITE setLive NOTIFY liveChanged)

public:
    static constexpr int kPollMs = 20000;

    explicit ChildHomeController(QObject *parent = nullptr);
    ~ChildHomeController() override;

    void classBegin() override {}
    void componentComplete() override;

    QString phase() const;
    QString errorText() const { return m_error.value_or(QString()); }
    QString greeting() const;
    QString statusLine() const;
    QString timeLeftFigure() const;
    QString timeLeftCaption() const;
    bool paused() const;
    ChildRowsModel *recentBlocks() const { return m_blocks; }
    ChildRowsModel *requests() const { return m_requests; }
    ChildRowsModel *steps() const { return m_steps; }
    bool asking() const { return m_asking; }
    bool parentBusy() const { return m_parentBusy; }
    bool live() const { return m_live; }
    void setLive(bool live);

    // Reloads status, steps and requests; overlapping reloads may run, and only the
    // newest may set what is shown.
    Q_INVOKABLE void refresh();
    // Runs to its end; for callers that wait (tests, pull-to-refresh).
    QCoro::Task<> refreshTask();
    // Asks the native side whether an ask waits for the child, and opens it.
    Q_INVOKABLE void checkPendingAsk();
    // The ask flow: the request sheet, then the ask through protection.
    Q_INVOKABLE void askParent(const QString &kind, const QString &subject = QString(),
                               const QString &label = QString());
    // The parent access sheet, then the chosen action.
    Q_INVOKABLE void openParentAccess();
    // Opens an unfinished protection step on the device; its result is not shown.
    Q_INVOKABLE void openStep(const QString &stepId);
    // The child-device set-up, as a page over the home (which keeps polling).
    Q_INVOKABLE void openSetup();

    // What is shown, set directly (pictures of the screen).
    Q_INVOKABLE void showPreview(const QVariant &status, const QVariant &steps, const QVariant &requests);

    // Tests: the clock used for "Blocked 5 min ago" and unlock ends.
    void setClock(std::function<QDateTime()> now) { m_now = std::move(now); }
    // Tests: what the last refreshes did.
    int appliedRefreshes() const { return m_appliedCount; }

Q_SIGNALS:
    void changed();
    void busyChanged();
    void liveChanged();
    void refreshApplied();

private:
    QCoro::Task<> runRefresh(quint64 serial);
    QCoro::Task<> runCheckPendingAsk();
    QCoro::Task<> runAsk(QString kind, QString subject, QString label);
    QCoro::Task<> runParentAction();
    QCoro::Task<> runOpenStep(QString stepId);
    void startWatching();
    void stopWatching();
    void notifyAnsweredRequests(const Json &requests);
    void apply(Json status, Json steps, std::optional<Json> requests);
    QDateTime now() const { return m_now ? m_now() : QDateTime::currentDateTimeUtc(); }

    std::optional<Json> m_status;
    Json m_requestList = Json::array();
    std::optional<QString> m_error;
    QHash<QString, QString> m_lastKnownStatus;
    ChildRowsModel *m_blocks;
    ChildRowsModel *m_requests;
    ChildRowsModel *m_steps;
    quint64 m_refreshStarted = 0;
    quint64 m_refreshApplied = 0;
    int m_appliedCount = 0;
    bool m_asking = false;
    bool m_checkingPendingAsk = false;
    bool m_parentBusy = false;
    bool m_live = true;
    bool m_completed = false;
    bool m_watching = false;
    std::unique_ptr<UiTimer> m_pollTimer;
    std::function<QDateTime()> m_now;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace halcyne
