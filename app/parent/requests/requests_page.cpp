#include "requests_page.h"

#include "foundation/cloud/parent_api_client.h"
#include "foundation/format/date_format.h"
#include "foundation/format/date_time_parse.h"
#include "foundation/format/duration_format.h"
#include "foundation/ui/presenters.h"

#include <QUrl>

#include <cmath>

namespace halcyne {

namespace {

constexpr int kMostMinutes = 1440;

bool isTimeKind(const QString &kind)
{
    return kind != QLatin1String("website") && kind != QLatin1String("app");
}

QString textOf(const QVariantMap &map, const char *key)
{
    const QVariant value = map.value(QLatin1String(key));
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

} // namespace

int requestMinutes(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float: {
        const double minutes = value.toDouble();
        if (!std::isfinite(minutes))
            return 0;
        return int(std::clamp(std::trunc(minutes), 0.0, double(kMostMinutes)));
    }
    default:
        return 0;
    }
}

std::optional<RequestCard> describeRequest(const QVariant &entry, const QDateTime &now)
{
    if (entry.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariantMap map = entry.toMap();
    RequestCard card;
    card.id = textOf(map, "id");
    if (card.id.isEmpty())
        return std::nullopt;
    card.kind = textOf(map, "kind");
    card.minutes = requestMinutes(map.value(QStringLiteral("minutes")));
    const QString status = textOf(map, "status");
    card.waiting = status == QLatin1String("pending");
    card.childName = textOf(map, "child_name");
    card.message = textOf(map, "message");
    if (const auto created = tryParseDateTime(textOf(map, "created_at")))
        card.createdText = formatShortDateTime(created->toLocalTime());

    const int m = card.minutes;
    const QString label = textOf(map, "label");
    const QString subject = textOf(map, "subject");
    const QString appName = !label.isEmpty() ? label : subject;
    const QString duration = formatDurationChoice(m);
    if (card.kind == QLatin1String("website")) {
        card.icon = QStringLiteral("language");
        card.title = QStringLiteral("Unlock ") + subject;
        card.detail = m < 1 ? QStringLiteral("Website · for the rest of today") : QStringLiteral("Website · for ") + duration;
    } else if (card.kind == QLatin1String("app")) {
        card.icon = QStringLiteral("apps");
        card.title = QStringLiteral("Unlock ") + (appName.isEmpty() ? QStringLiteral("an app") : appName);
        card.detail = m < 1 ? QStringLiteral("App · for the rest of today") : QStringLiteral("App · for ") + duration;
    } else {
        card.icon = QStringLiteral("more_time");
        card.title = QStringLiteral("%1 more minutes").arg(m);
        card.detail = QStringLiteral("Screen time · today");
    }

    if (status == QLatin1String("approved")) {
        card.statusTone = QStringLiteral("success");
        card.statusIcon = QStringLiteral("check");
        const auto until = tryParseDateTime(textOf(map, "valid_until"));
        if (card.kind == QLatin1String("time") || !until)
            card.statusText = QStringLiteral("Allowed");
        else if (*until > now)
            card.statusText = QStringLiteral("Open until ") + formatDateSkeleton(until->toLocalTime(), QStringLiteral("jm"));
        else
            card.statusText = QStringLiteral("Allowed · ended");
    } else if (status == QLatin1String("denied")) {
        card.statusText = QStringLiteral("Declined");
        card.statusTone = QStringLiteral("muted");
        card.statusIcon = QStringLiteral("close");
    } else if (status == QLatin1String("expired")) {
        card.statusText = QStringLiteral("No answer");
        card.statusTone = QStringLiteral("muted");
        card.statusIcon = QStringLiteral("schedule");
    } else {
        card.statusText = QStringLiteral("Waiting");
        card.statusTone = QStringLiteral("waiting");
        card.statusIcon = QStringLiteral("hourglass");
    }

    if (isTimeKind(card.kind)) {
        card.approveIcon = QStringLiteral("add");
        card.approveLabel = QStringLiteral("Give %1 min").arg(m);
    } else {
        card.approveIcon = QStringLiteral("unlock");
        card.approveLabel = m < 1 ? QStringLiteral("Unlock for today") : QStringLiteral("Unlock for ") + duration;
    }
    return card;
}

// --- RequestListModel ---------------------------------------------------------------

int RequestListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_cards.size());
}

QVariant RequestListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_cards.size())
        return {};
    const RequestCard &c = m_cards.at(index.row());
    switch (role) {
    case IdRole: return c.id;
    case KindRole: return c.kind;
    case MinutesRole: return c.minutes;
    case WaitingRole: return c.waiting;
    case ChildNameRole: return c.childName;
    case CreatedTextRole: return c.createdText;
    case IconRole: return c.icon;
    case TitleRole: return c.title;
    case DetailRole: return c.detail;
    case MessageRole: return c.message;
    case StatusTextRole: return c.statusText;
    case StatusToneRole: return c.statusTone;
    case StatusIconRole: return c.statusIcon;
    case ApproveLabelRole: return c.approveLabel;
    case ApproveIconRole: return c.approveIcon;
    case LockedRole: return m_locked.contains(c.id);
    }
    return {};
}

QHash<int, QByteArray> RequestListModel::roleNames() const
{
    return {{IdRole, "requestId"},       {KindRole, "kind"},
            {MinutesRole, "minutes"},    {WaitingRole, "waiting"},
            {ChildNameRole, "childName"}, {CreatedTextRole, "createdText"},
            {IconRole, "kindIcon"},      {TitleRole, "title"},
            {DetailRole, "detail"},      {MessageRole, "message"},
            {StatusTextRole, "statusText"}, {StatusToneRole, "statusTone"},
            {StatusIconRole, "statusIcon"}, {ApproveLabelRole, "approveLabel"},
            {ApproveIconRole, "approveIcon"}, {LockedRole, "locked"}};
}

static bool sameCard(const RequestCard &a, const RequestCard &b)
{
    return a.id == b.id && a.kind == b.kind && a.minutes == b.minutes && a.waiting == b.waiting
           && a.childName == b.childName && a.createdText == b.createdText && a.title == b.title
           && a.detail == b.detail && a.message == b.message && a.statusText == b.statusText
           && a.statusTone == b.statusTone && a.approveLabel == b.approveLabel;
}

void RequestListModel::setCards(QList<RequestCard> cards, const QSet<QString> &locked)
{
    bool sameIds = cards.size() == m_cards.size();
    for (qsizetype i = 0; sameIds && i < cards.size(); ++i)
        sameIds = cards[i].id == m_cards[i].id;
    if (!sameIds) {
        beginResetModel();
        m_cards = std::move(cards);
        m_locked = locked;
        endResetModel();
        Q_EMIT countChanged();
        return;
    }
    // The same cards in the same order: change only what changed, so a card that is
    // being answered is not rebuilt by a reload.
    for (qsizetype i = 0; i < cards.size(); ++i) {
        if (!sameCard(cards[i], m_cards[i])) {
            m_cards[i] = cards[i];
            Q_EMIT dataChanged(index(int(i)), index(int(i)));
        }
    }
    setLocked(locked);
}

void RequestListModel::setLocked(const QSet<QString> &locked)
{
    const QSet<QString> before = m_locked;
    m_locked = locked;
    for (qsizetype i = 0; i < m_cards.size(); ++i) {
        const QString &id = m_cards[i].id;
        if (before.contains(id) != locked.contains(id))
            Q_EMIT dataChanged(index(int(i)), index(int(i)), {LockedRole});
    }
}

const RequestCard *RequestListModel::find(const QString &id) const
{
    for (const RequestCard &c : m_cards)
        if (c.id == id)
            return &c;
    return nullptr;
}

// --- RequestsPageController ---------------------------------------------------------

RequestsPageController::RequestsPageController(QObject *parent)
    : AsyncDataSource(parent), timeSheet(QUrl(QStringLiteral("qrc:/Halcyne/RequestTimeSheet.qml")))
{
}

QCoro::Task<QVariant> RequestsPageController::load()
{
    co_return jsonToVariant(co_await ParentApiClient::instance().listRequests());
}

void RequestsPageController::setView(AsyncDataController *view)
{
    if (m_view == view)
        return;
    m_view = view;
    Q_EMIT viewChanged();
}

QString RequestsPageController::eyebrow() const
{
    const int n = m_waiting.rowCount();
    return n >= 1 ? QStringLiteral("%1 waiting for you").arg(n) : QStringLiteral("All caught up");
}

void RequestsPageController::present(const QVariant &requests)
{
    QList<RequestCard> waiting, answered;
    const QDateTime now = clock();
    const QVariantList list = requests.toList();
    for (const QVariant &entry : list) {
        if (auto card = describeRequest(entry, now))
            (card->waiting ? waiting : answered).append(std::move(*card));
    }
    const QSet<QString> locked = m_deciding + m_decided;
    m_waiting.setCards(std::move(waiting), locked);
    m_answered.setCards(std::move(answered), locked);
    Q_EMIT presented();
}

bool RequestsPageController::lock(const QString &id)
{
    if (m_deciding.contains(id) || m_decided.contains(id) || !m_waiting.find(id))
        return false;
    m_deciding.insert(id);
    refreshLocks();
    return true;
}

void RequestsPageController::unlock(const QString &id)
{
    m_deciding.remove(id);
    refreshLocks();
}

void RequestsPageController::refreshLocks()
{
    const QSet<QString> locked = m_deciding + m_decided;
    m_waiting.setLocked(locked);
    m_answered.setLocked(locked);
}

void RequestsPageController::reload()
{
    if (m_view)
        m_view->reloadData();
}

void RequestsPageController::approve(const QString &id) { approveTask(id); }
void RequestsPageController::chooseOtherTime(const QString &id) { chooseOtherTimeTask(id); }
void RequestsPageController::decline(const QString &id) { declineTask(id); }
void RequestsPageController::clearAnswered() { clearAnsweredTask(); }

QCoro::Task<> RequestsPageController::approveTask(QString id)
{
    if (!lock(id))
        co_return;
    const RequestCard card = *m_waiting.find(id);
    if (isTimeKind(card.kind)) {
        // Approving "0 more minutes" would tell the parent it gave time it did not:
        // let them choose how much instead.
        if (card.minutes < 1)
            co_await otherTime(card);
        else
            co_await answer(card, true, card.minutes);
    } else {
        co_await answer(card, true, card.minutes >= 1 ? std::optional<int>(card.minutes) : std::nullopt);
    }
}

QCoro::Task<> RequestsPageController::chooseOtherTimeTask(QString id)
{
    if (!lock(id))
        co_return;
    co_await otherTime(*m_waiting.find(id));
}

QCoro::Task<> RequestsPageController::declineTask(QString id)
{
    if (!lock(id))
        co_return;
    co_await answer(*m_waiting.find(id), false, std::nullopt);
}

QCoro::Task<> RequestsPageController::otherTime(RequestCard card)
{
    QPointer<RequestsPageController> self(this);
    QVariant chosen;
    try {
        QVariantMap properties;
        properties.insert(QStringLiteral("kind"), card.kind);
        properties.insert(QStringLiteral("startValue"), AnswerTimeChoice::startValue(card.kind, card.minutes));
        chosen = co_await showAppSheet(timeSheet, properties);
    } catch (const std::exception &e) {
        if (self) {
            unlock(card.id);
            showToast(errorMessageToShow(e));
        }
        co_return;
    }
    if (!self)
        co_return;
    bool ok = false;
    const int minutes = chosen.toInt(&ok);
    const bool time = isTimeKind(card.kind);
    if (!chosen.isValid() || chosen.isNull() || !ok || minutes < 0 || (time && minutes < 1)) {
        unlock(card.id);
        co_return;
    }
    co_await answer(card, true, minutes >= 1 ? std::optional<int>(minutes) : std::nullopt);
}

QCoro::Task<> RequestsPageController::answer(RequestCard card, bool approve, std::optional<int> minutes)
{
    QPointer<RequestsPageController> self(this);
    try {
        co_await runWithProgress(ParentApiClient::instance().decideRequest(card.id, approve, minutes));
    } catch (const std::exception &e) {
        if (self) {
            unlock(card.id);
            showToast(errorMessageToShow(e));
        }
        co_return;
    }
    if (!self)
        co_return;
    m_deciding.remove(card.id);
    m_decided.insert(card.id);
    refreshLocks();
    if (!approve)
        showToast(QStringLiteral("Declined. %1 will see your answer.").arg(card.childName));
    else if (isTimeKind(card.kind))
        showToast(QStringLiteral("Extra time given."));
    else
        showToast(QStringLiteral("Unlocked. It opens on %1's device within a minute.").arg(card.childName));
    reload();
}

QCoro::Task<> RequestsPageController::clearAnsweredTask()
{
    co_return;
}

// --- AnswerTimeChoice ---------------------------------------------------------------

void AnswerTimeChoice::setKind(const QString &kind)
{
    if (m_kind == kind)
        return;
    m_kind = kind;
    Q_EMIT changed();
}

void AnswerTimeChoice::setValue(int value)
{
    if (m_value == value)
        return;
    m_value = value;
    Q_EMIT changed();
}

bool AnswerTimeChoice::isTime() const
{
    return isTimeKind(m_kind);
}

QString AnswerTimeChoice::icon() const
{
    return isTime() ? QStringLiteral("more_time") : QStringLiteral("unlock");
}

QString AnswerTimeChoice::title() const
{
    return isTime() ? QStringLiteral("How much more time?") : QStringLiteral("Unlock for how long?");
}

QString AnswerTimeChoice::subtitle() const
{
    return isTime() ? QStringLiteral("Added to today's screen time.")
                    : QStringLiteral("It locks again by itself when the time is up.");
}

QString AnswerTimeChoice::confirmLabel() const
{
    if (isTime())
        return QStringLiteral("Give ") + formatDurationChoice(m_value);
    return m_value == 0 ? QStringLiteral("Unlock for today") : QStringLiteral("Unlock for ") + formatDurationChoice(m_value);
}

int AnswerTimeChoice::startValue(const QString &kind, int minutes)
{
    if (minutes > 0)
        return minutes;
    return isTimeKind(kind) ? 30 : 60;
}

} // namespace halcyne
