/*
 * Keeps the last status, request list and error text behind the child home and turns each
 * successful refresh into rows for three models. Timer, app resume and protection revisions all
 * lead to refresh(), a coroutine that ends in apply(), where one changed() has QML read the texts
 * again. The ask and the parent action are coroutines of their own, each held to one run at a time
 * by a flag. The object can be destroyed while a coroutine waits, so members are used after a wait
 * only once a QPointer has been checked.
 */
#include "child/home/child_home_controller.h"

#include "child/home/child_home_texts.h"
#include "child/protection/child_protection.h"
#include "foundation/cloud/parent_api_client.h"
#include "foundation/errors/coded_error.h"
#include "foundation/format/duration_format.h"
#include "foundation/platform/app_activation.h"
#include "foundation/store/secure_store.h"
#include "foundation/ui/app_navigator.h"
#include "foundation/ui/presenters.h"

#include <QJSValue>
#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace halcyne {

namespace {

const QUrl kRequestSheet(QStringLiteral("qrc:/Halcyne/ChildRequestSheet.qml"));
const QUrl kParentAccessSheet(QStringLiteral("qrc:/Halcyne/ParentAccessSheet.qml"));
const QUrl kWelcomeScreen(QStringLiteral("qrc:/Halcyne/WelcomeScreen.qml"));
const QUrl kSetupScreen(QStringLiteral("qrc:/Halcyne/ChildSetupScreen.qml"));

// Rethrows the stored exception to learn its type: a std::exception gets the text
// errorMessageToShow() picks, anything else the generic message. The pointer must hold an
// exception, since rethrowing a null one is undefined.
QString failureText(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return errorMessageToShow(e);
    } catch (...) {
        return QString::fromLatin1(kGenericErrorMessage);
    }
}

QString sendingLabel()
{
    return QStringLiteral("Sending…");
}

// A reply that is not an array, null included, counts as an empty list, so callers can loop over
// the result without checking it.
Json asList(const Json &value)
{
    return value.is_array() ? value : Json::array();
}

} // namespace

// The names listed here are the keys apply() fills in for each row, so a role renamed in one place
// must be renamed in the other. The models are children of this object and go with it.
ChildHomeController::ChildHomeController(QObject *parent)
    : QObject(parent),
      m_blocks(new ChildRowsModel({QStringLiteral("subject"), QStringLiteral("agoText")}, this)),
      m_requests(new ChildRowsModel({QStringLiteral("requestId"), QStringLiteral("title"),
                                     QStringLiteral("answerLine"), QStringLiteral("answerKind")},
                                    this)),
      m_steps(new ChildRowsModel({QStringLiteral("stepId"), QStringLiteral("title"), QStringLiteral("body"),
                                  QStringLiteral("done")},
                                 this))
{
}

ChildHomeController::~ChildHomeController()
{
    stopWatching();
}

void ChildHomeController::componentComplete()
{
    // QML has set the initial properties by now, so a live value of false written there is already
    // in m_live and nothing gets started.
    m_completed = true;
    if (m_live)
        startWatching();
}

void ChildHomeController::setLive(bool live)
{
    if (m_live == live)
        return;
    m_live = live;
    Q_EMIT liveChanged();
    // Before completion the value is only stored, and componentComplete() acts on it. Starting
    // here would load data while QML is still setting properties.
    if (!m_completed)
        return;
    if (live)
        startWatching();
    else
        stopWatching();
}

void ChildHomeController::startWatching()
{
    // Both componentComplete() and setLive() lead here. A second pass would connect the signals
    // twice and double each refresh they cause.
    if (m_watching)
        return;
    m_watching = true;
    m_pollTimer = UiClock::current().start(kPollMs, true, [this] { refresh(); });
    m_connections.append(connect(&AppActivation::instance(), &AppActivation::resumed, this, [this] {
        refresh();
        checkPendingAsk();
    }));
    // Every change made through protection (an ask, a pause, a pairing) shows at once.
    m_connections.append(
        connect(&ChildProtection::instance(), &ChildProtection::revisionChanged, this, [this] { refresh(); }));
    // The first load does not wait for the timer or for a signal.
    refresh();
    // Once the first frame is up.
    QPointer<ChildHomeController> self(this);
    // The zero timer fires once control is back in the event loop. Watching may have stopped by
    // then, for example because live was turned off, so m_watching is read again before an ask is
    // taken from the native side.
    QTimer::singleShot(0, this, [self] {
        if (self && self->m_watching)
            self->checkPendingAsk();
    });
}

// May run when nothing is watched, as it can from the destructor: the timer pointer is then empty
// and there are no connections to loop over. Refreshes already under way are not cancelled and
// still set what is shown if the object lives on.
void ChildHomeController::stopWatching()
{
    m_watching = false;
    m_pollTimer.reset();
    for (const auto &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
}

// ---- What is shown ----

QString ChildHomeController::phase() const
{
    // The order decides. An error wins even when an older status is still held, because a failed
    // refresh leaves m_status alone. Only a "registered" that is really false means not protected;
    // when it is absent or not a boolean, the home is shown.
    if (m_error)
        return QStringLiteral("error");
    if (!m_status)
        return QStringLiteral("loading");
    const auto it = m_status->find("registered");
    if (it != m_status->end() && it->is_boolean() && !it->get<bool>())
        return QStringLiteral("notProtected");
    return QStringLiteral("home");
}

QString ChildHomeController::greeting() const
{
    // Until the first status arrives an empty object is used, which gives the greeting without a
    // name. The other texts below do the same.
    return childGreeting(m_status.value_or(Json::object()));
}

QString ChildHomeController::statusLine() const
{
    return childStatusLine(m_status.value_or(Json::object()));
}

QString ChildHomeController::timeLeftFigure() const
{
    // The namespace is needed: inside the class the plain name finds this method, which takes no
    // argument, and hides the free function.
    return halcyne::timeLeftFigure(m_status.value_or(Json::object()));
}

QString ChildHomeController::timeLeftCaption() const
{
    return halcyne::timeLeftCaption(m_status.value_or(Json::object()));
}

bool ChildHomeController::paused() const
{
    return m_status && jsonHas(*m_status, "paused_until");
}

void ChildHomeController::apply(Json status, Json steps, std::optional<Json> requests)
{
    m_status = std::move(status);
    m_error.reset();
    // The list must be in place before the block rows are built, because visibleRecentBlocks()
    // leaves out subjects with a pending ask in it. Without a new list, the one held before is
    // used for both the blocks and the request rows.
    if (requests)
        m_requestList = std::move(*requests);
    // Read once, so that the rows of one refresh are all measured against the same instant.
    const QDateTime at = now();

    QList<QVariantMap> blockRows;
    for (const Json &block : visibleRecentBlocks(*m_status, m_requestList)) {
        const auto when = block.find("at");
        blockRows.append({{QStringLiteral("subject"), jsonText(block, "subject")},
                          {QStringLiteral("agoText"), formatBlockedAgo(when == block.end() ? Json() : *when, at)}});
    }
    m_blocks->setRows(std::move(blockRows));

    QList<QVariantMap> requestRows;
    for (const Json &request : m_requestList) {
        // Only the first six requests become rows, in the order received. m_requestList keeps them
        // all, so a pending seventh still hides its block.
        if (requestRows.size() == 6)
            break;
        requestRows.append({{QStringLiteral("requestId"), jsonText(request, "id")},
                            {QStringLiteral("title"), requestRowTitle(request)},
                            {QStringLiteral("answerLine"), requestAnswerLine(request, at)},
                            {QStringLiteral("answerKind"), requestAnswerKind(request)}});
    }
    m_requests->setRows(std::move(requestRows));

    QList<QVariantMap> stepRows;
    for (const Json &step : asList(steps)) {
        // A step that is no object gets end() here, the same value as a missing "done". Both count
        // as not done, and so does a "done" that is not a boolean.
        const auto done = step.is_object() ? step.find("done") : step.end();
        stepRows.append({{QStringLiteral("stepId"), jsonText(step, "id")},
                         {QStringLiteral("title"), jsonText(step, "title")},
                         {QStringLiteral("body"), jsonText(step, "body")},
                         {QStringLiteral("done"), done != step.end() && done->is_boolean() && done->get<bool>()}});
    }
    m_steps->setRows(std::move(stepRows));
    // Sent last, when the status, the cleared error and the three models already belong together.
    Q_EMIT changed();
}

void ChildHomeController::showPreview(const QVariant &status, const QVariant &steps, const QVariant &requests)
{
    // QML hands arrays over as script values.
    const auto plain = [](const QVariant &v) {
        return v.canConvert<QJSValue>() && v.typeId() == qMetaTypeId<QJSValue>() ? v.value<QJSValue>().toVariant() : v;
    };
    // Forgets the known answers, so a preview is not compared with real requests by a later
    // refresh.
    m_lastKnownStatus.clear();
    apply(jsonFromVariant(plain(status)), jsonFromVariant(plain(steps)), asList(jsonFromVariant(plain(requests))));
}

// ---- Refresh ----

void ChildHomeController::refresh()
{
    // Each refresh takes the next serial before it starts, which lets runRefresh() tell newer from
    // older however the replies arrive.
    runRefresh(++m_refreshStarted);
}

QCoro::Task<> ChildHomeController::refreshTask()
{
    co_await runRefresh(++m_refreshStarted);
}

QCoro::Task<> ChildHomeController::runRefresh(quint64 serial)
{
    // Turns null when the controller is destroyed during a wait. It lives in the coroutine's own
    // frame, so it can still be read when "this" no longer may be.
    QPointer<ChildHomeController> self(this);
    auto &protection = ChildProtection::instance();
    std::exception_ptr failure;
    Json status, steps;
    std::optional<Json> requests;
    try {
        status = co_await protection.status();
        if (!self)
            co_return;
        steps = co_await protection.setupSteps();
        if (!self)
            co_return;
        // The request list alone may fail without harm to the rest. An error from the status or
        // the steps reaches the outer catch and makes the whole refresh a failure.
        try {
            requests = asList(co_await protection.requests());
        } catch (...) {
            // The list shown before stays.
        }
    } catch (...) {
        // Kept rather than shown at once, because the controller may be gone or a newer refresh
        // may already have been applied.
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    // A newer refresh already set what is shown: this older one is dropped.
    if (serial <= m_refreshApplied)
        co_return;
    // A failed refresh counts as well. If refreshes 1 and 2 overlap and 2 ends first, this becomes
    // 2, and 1 is dropped when it ends, whether either of them failed or not. If 1 ends first,
    // both are applied in turn.
    m_refreshApplied = serial;
    ++m_appliedCount;
    if (failure) {
        m_error = failureText(failure);
        Q_EMIT changed();
    } else {
        // Must come before apply(), which moves the list away.
        if (requests)
            notifyAnsweredRequests(*requests);
        apply(std::move(status), std::move(steps), std::move(requests));
    }
    Q_EMIT refreshApplied();
}

// Remembers the status of each request by id and shows a toast when one goes from "pending" to
// something else. An id not seen before has an empty previous status, so requests answered before
// the app started raise no toast. When the list could not be loaded this is not called, and the
// change is noticed at the next list that loads.
void ChildHomeController::notifyAnsweredRequests(const Json &requests)
{
    const bool firstList = m_lastKnownStatus.isEmpty();
    for (const Json &request : requests) {
        const QString id = jsonText(request, "id");
        const QString status = jsonText(request, "status");
        const QString previous = m_lastKnownStatus.value(id);
        m_lastKnownStatus.insert(id, status);
        if (firstList)
            continue;
        if (previous == QLatin1String("pending") && status != QLatin1String("pending"))
            showToast(answerToastText(request));
    }
}

// ---- Asking a parent ----

void ChildHomeController::checkPendingAsk()
{
    // An ask already open keeps the native side's ask where it is, for later.
    if (m_asking || m_checkingPendingAsk)
        return;
    runCheckPendingAsk();
}

QCoro::Task<> ChildHomeController::runCheckPendingAsk()
{
    QPointer<ChildHomeController> self(this);
    m_checkingPendingAsk = true;
    std::optional<Json> pending;
    try {
        pending = co_await ChildProtection::instance().takePendingAsk();
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("Halcyne pending ask check failed:") << QString::fromUtf8(e.what());
    } catch (...) {
        qDebug().noquote() << QStringLiteral("Halcyne pending ask check failed");
    }
    if (!self)
        co_return;
    m_checkingPendingAsk = false;
    if (!pending || !pending->is_object())
        co_return;
    // An ask with a missing or null kind is taken as one for more time.
    const QString kind = jsonHas(*pending, "kind") ? jsonText(*pending, "kind") : QStringLiteral("time");
    // Only the asks this screen knows how to send.
    if (kind != QLatin1String("time") && kind != QLatin1String("website") && kind != QLatin1String("app"))
        co_return;
    askParent(kind, jsonText(*pending, "subject"), jsonText(*pending, "label"));
}

void ChildHomeController::askParent(const QString &kind, const QString &subject, const QString &label)
{
    if (m_asking)
        return;
    // Set before the coroutine starts, so a second tap or a pending-ask check is turned away while
    // the sheet is open and while the ask is being sent.
    m_asking = true;
    Q_EMIT busyChanged();
    runAsk(kind, subject, label);
}

// The texts are taken by value because the coroutine goes on after askParent() has returned and
// its references may have ended.
QCoro::Task<> ChildHomeController::runAsk(QString kind, QString subject, QString label)
{
    QPointer<ChildHomeController> self(this);
    try {
        const QVariantMap properties{
            {QStringLiteral("kind"), kind}, {QStringLiteral("subject"), subject}, {QStringLiteral("label"), label}};
        const QVariant result = co_await showAppSheet(kRequestSheet, properties);
        if (!self)
            co_return;
        const QVariantMap answer = result.toMap();
        // A null or empty result sends nothing, but the flow still runs on to the end, where the
        // busy flag is cleared.
        if (!result.isNull() && !answer.isEmpty()) {
            const QString sentSubject = answer.value(QStringLiteral("subject")).toString();
            const bool isTime = kind == QLatin1String("time");
            // The subject comes from the sheet, since the child may have typed or changed the
            // address there. For a website that address is also the label, in place of the one
            // passed in; for time no subject is sent.
            const QString sentLabel = kind == QLatin1String("website") ? sentSubject : label;
            const QString message = answer.value(QStringLiteral("message")).toString();
            const qint64 minutes = answer.value(QStringLiteral("minutes")).toLongLong();
            const QString progressLabel = sendingLabel();
            auto ask = ChildProtection::instance().askParent(kind, sentLabel, message, minutes,
                                                             isTime ? QString() : sentSubject);
            co_await runWithProgress(std::move(ask), progressLabel);
            if (!self)
                co_return;
            showToast(isTime ? QStringLiteral("Sent! Your parent will get a message.")
                             : QStringLiteral("Sent! Keep Halcyne open: it unlocks as soon as your parent says yes."));
        }
    } catch (...) {
        if (self)
            showToast(failureText(std::current_exception()));
    }
    if (!self)
        co_return;
    // Reached after a closed sheet, a sent ask and a failure alike, because the catch above lets
    // nothing out.
    m_asking = false;
    Q_EMIT busyChanged();
}

// ---- Parent access ----

void ChildHomeController::openParentAccess()
{
    if (m_parentBusy)
        return;
    // Separate from m_asking, so an ask and a parent action do not block each other.
    m_parentBusy = true;
    Q_EMIT busyChanged();
    runParentAction();
}

QCoro::Task<> ChildHomeController::runParentAction()
{
    QPointer<ChildHomeController> self(this);
    try {
        const QVariantMap properties{{QStringLiteral("paused"), paused()}};
        const QVariant result = co_await showAppSheet(kParentAccessSheet, properties);
        if (!self)
            co_return;
        const QVariantMap choice = result.toMap();
        const QString action = choice.value(QStringLiteral("action")).toString();
        if (!result.isNull() && !action.isEmpty()) {
            // Thirty minutes are used when the sheet's result has no "minutes".
            const qint64 minutes = choice.value(QStringLiteral("minutes"), 30).toLongLong();
            co_await runWithProgress(ChildProtection::instance().performParentAction(
                choice.value(QStringLiteral("secret")).toString(), action, minutes));
            if (!self)
                co_return;
            if (action == QLatin1String("exit")) {
                // Waited for before leaving. If the delete throws, the child home stays, still
                // watching, and the error is shown as a toast.
                co_await deleteSecureValue(QString::fromLatin1(kModeKey));
                if (!self)
                    co_return;
                // Stops the timer and the signals before the screens are replaced, so they start
                // no further refresh on a device leaving child mode.
                stopWatching();
                if (AppNavigator *navigator = AppNavigator::root())
                    navigator->replaceAll(kWelcomeScreen);
                co_return;
            }
            showToast(action == QLatin1String("pause")
                          ? QStringLiteral("Protection paused for ") + formatDurationChoice(int(minutes)) + QLatin1Char('.')
                          : QStringLiteral("Protection is back on."));
            // The protection object's revision brings the refresh.
        }
    } catch (...) {
        if (self)
            showToast(failureText(std::current_exception()));
    }
    if (!self)
        co_return;
    m_parentBusy = false;
    Q_EMIT busyChanged();
}

void ChildHomeController::openSetup()
{
    if (AppNavigator *navigator = AppNavigator::root())
        navigator->push(kSetupScreen);
}

void ChildHomeController::openStep(const QString &stepId)
{
    // Nobody waits for the task, so the coroutine has to deal with errors itself.
    runOpenStep(stepId);
}

QCoro::Task<> ChildHomeController::runOpenStep(QString stepId)
{
    try {
        co_await ChildProtection::instance().openSetupStep(std::move(stepId));
    } catch (...) {
        // Opening a step is a convenience; its failure is not shown.
    }
}

} // namespace halcyne
