#include "settings_page.h"

#include "foundation/cloud/parent_api_client.h"
#include "foundation/state/app_notifiers.h"
#include "foundation/store/secure_store.h"
#include "foundation/ui/app_navigator.h"
#include "foundation/ui/presenters.h"

#include <QJSValue>
#include <QUrl>

namespace halcyne {

namespace {

// A value a QML dialog closed with, as plain Qt values (JavaScript objects arrive
// wrapped).
QVariant plainValue(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        return value.value<QJSValue>().toVariant();
    return value;
}

// Text, numbers and booleans as text; null, lists and maps as the empty text.
QString textForm(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
        return value.toString();
    default:
        return QString();
    }
}

bool isTrue(const QVariant &value)
{
    return value.typeId() == QMetaType::Bool && value.toBool();
}

} // namespace

QString notifyKindLabel(const QString &kind)
{
    static const QHash<QString, QString> labels = {
        {QStringLiteral("device_registered"), QStringLiteral("New device added")},
        {QStringLiteral("device_removed"), QStringLiteral("Device removed")},
        {QStringLiteral("protection_off"), QStringLiteral("Protection turned off")},
        {QStringLiteral("tamper"), QStringLiteral("Someone tried to change protection")},
        {QStringLiteral("pin_failed"), QStringLiteral("Wrong PIN entered")},
        {QStringLiteral("web_blocked"), QStringLiteral("Harmful website blocked")},
        {QStringLiteral("app_blocked"), QStringLiteral("App closed")},
        {QStringLiteral("limit_reached"), QStringLiteral("Time limit reached")},
        {QStringLiteral("request"), QStringLiteral("Requests from your children")},
        {QStringLiteral("security"), QStringLiteral("Account security")},
        {QStringLiteral("device_silent"), QStringLiteral("Device hasn't checked in")},
    };
    return labels.value(kind, kind);
}

// --- NotificationListModel ----------------------------------------------------------

int NotificationListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QString NotificationListModel::subtitle(const Row &row)
{
    QString text = row.push ? QStringLiteral("Notifications on") : QStringLiteral("Notifications off");
    if (row.email)
        text += QStringLiteral(" · also by email");
    return text;
}

QVariant NotificationListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case KindRole: return row.kind;
    case LabelRole: return notifyKindLabel(row.kind);
    case PushRole: return row.push;
    case EmailRole: return row.email;
    case BusyRole: return row.busy;
    case SubtitleRole: return subtitle(row);
    }
    return {};
}

QHash<int, QByteArray> NotificationListModel::roleNames() const
{
    return {{KindRole, "kind"}, {LabelRole, "label"}, {PushRole, "push"},
            {EmailRole, "email"}, {BusyRole, "busy"}, {SubtitleRole, "subtitle"}};
}

void NotificationListModel::present(const QList<Row> &loaded)
{
    bool sameKinds = loaded.size() == m_rows.size();
    for (qsizetype i = 0; sameKinds && i < loaded.size(); ++i)
        sameKinds = loaded[i].kind == m_rows[i].kind;
    if (sameKinds) {
        // Rows stay where they are; a row that is saving keeps the value being sent.
        for (qsizetype i = 0; i < loaded.size(); ++i) {
            Row &row = m_rows[i];
            if (row.busy || (row.push == loaded[i].push && row.email == loaded[i].email))
                continue;
            row.push = loaded[i].push;
            row.email = loaded[i].email;
            Q_EMIT dataChanged(index(int(i)), index(int(i)));
        }
        return;
    }
    QList<Row> next = loaded;
    for (Row &row : next) {
        if (const Row *old = find(row.kind); old && old->busy)
            row = *old;
    }
    beginResetModel();
    m_rows = std::move(next);
    endResetModel();
    Q_EMIT countChanged();
}

const NotificationListModel::Row *NotificationListModel::find(const QString &kind) const
{
    for (const Row &row : m_rows)
        if (row.kind == kind)
            return &row;
    return nullptr;
}

void NotificationListModel::update(const QString &kind, const std::function<void(Row &)> &change)
{
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].kind == kind) {
            change(m_rows[i]);
            Q_EMIT dataChanged(index(int(i)), index(int(i)));
            return;
        }
    }
}

// --- SettingsPageController ---------------------------------------------------------

SettingsPageController::SettingsPageController(QObject *parent)
    : AsyncDataSource(parent),
      pinDialog(QUrl(QStringLiteral("qrc:/Halcyne/ParentPinDialog.qml"))),
      exportDialog(QUrl(QStringLiteral("qrc:/Halcyne/ExportDataDialog.qml"))),
      deleteDialog(QUrl(QStringLiteral("qrc:/Halcyne/DeleteAccountDialog.qml"))),
      welcomePage(QUrl(QStringLiteral("qrc:/Halcyne/WelcomeScreen.qml")))
{
}

QCoro::Task<QVariant> SettingsPageController::load()
{
    const CloudJson record = co_await ParentApiClient::instance().fetchProfile();
    const auto notify = record.find("notify");
    co_return QVariantMap{{QStringLiteral("record"), jsonToVariant(record)},
                          {QStringLiteral("notify"),
                           notify != record.end() ? cloudJsonEntries(*notify) : QVariantList()}};
}

void SettingsPageController::setView(AsyncDataController *view)
{
    if (m_view == view)
        return;
    m_view = view;
    Q_EMIT viewChanged();
}

void SettingsPageController::present(const QVariant &loaded)
{
    const QVariantMap map = loaded.toMap();
    const QVariantMap record = map.value(QStringLiteral("record")).toMap();
    m_name = textForm(record.value(QStringLiteral("name")));
    m_email = textForm(record.value(QStringLiteral("email")));
    m_timeZone = textForm(record.value(QStringLiteral("time_zone")));
    m_country = textForm(record.value(QStringLiteral("country")));
    m_pinSet = isTrue(record.value(QStringLiteral("pin_set")));
    QList<NotificationListModel::Row> rows;
    for (const QVariant &entry : map.value(QStringLiteral("notify")).toList()) {
        const QVariantMap member = entry.toMap();
        const QVariantMap choice = member.value(QStringLiteral("value")).toMap();
        NotificationListModel::Row row;
        row.kind = member.value(QStringLiteral("key")).toString();
        row.push = isTrue(choice.value(QStringLiteral("push")));
        row.email = isTrue(choice.value(QStringLiteral("email")));
        rows.append(row);
    }
    m_notifications.present(rows);
    Q_EMIT presented();
}

void SettingsPageController::changePin() { changePinTask(); }
void SettingsPageController::setNotification(const QString &kind, bool push) { setNotificationTask(kind, push); }
void SettingsPageController::exportData() { exportDataTask(); }
void SettingsPageController::clearHistory() { clearHistoryTask(); }
void SettingsPageController::deleteAccount() { deleteAccountTask(); }
void SettingsPageController::signOut() { signOutTask(); }

void SettingsPageController::openHelp()
{
}

void SettingsPageController::openAbout()
{
}

QCoro::Task<> SettingsPageController::changePinTask()
{
    if (m_pinBusy)
        co_return;
    m_pinBusy = true;
    QPointer<SettingsPageController> self(this);
    try {
        const QVariant answer = plainValue(co_await showAppDialog(pinDialog));
        if (!self)
            co_return;
        const QVariantMap typed = answer.toMap();
        if (answer.typeId() != QMetaType::QVariantMap) {
            m_pinBusy = false;
            co_return;
        }
        // Sent as typed: the service decides which PINs it accepts.
        co_await runWithProgress(ParentApiClient::instance().setParentPin(
            typed.value(QStringLiteral("pin")).toString(), typed.value(QStringLiteral("password")).toString()));
        if (!self)
            co_return;
        m_pinBusy = false;
        showToast(QStringLiteral("PIN saved. Your children's devices get it within a minute."));
        if (m_view)
            m_view->reloadData();
    } catch (const std::exception &e) {
        if (!self)
            co_return;
        m_pinBusy = false;
        showToast(errorMessageToShow(e));
    }
}

QCoro::Task<> SettingsPageController::setNotificationTask(QString kind, bool push)
{
    const NotificationListModel::Row *row = m_notifications.find(kind);
    if (!row || row->busy)
        co_return;
    const bool email = row->email;
    m_notifications.update(kind, [push](NotificationListModel::Row &r) {
        r.push = push;
        r.busy = true;
    });
    QPointer<SettingsPageController> self(this);
    try {
        co_await ParentApiClient::instance().saveNotificationChoice(kind, push, email);
        if (!self)
            co_return;
        m_notifications.update(kind, [](NotificationListModel::Row &r) { r.busy = false; });
    } catch (const std::exception &e) {
        if (!self)
            co_return;
        m_notifications.update(kind, [push](NotificationListModel::Row &r) {
            r.push = !push;
            r.busy = false;
        });
        showToast(errorMessageToShow(e));
    }
}

QCoro::Task<> SettingsPageController::exportDataTask()
{
    if (m_exportBusy)
        co_return;
    m_exportBusy = true;
    QPointer<SettingsPageController> self(this);
    try {
        const CloudJson data = co_await runWithProgress(ParentApiClient::instance().exportFamilyData(),
                                                        QStringLiteral("Gathering your data…"));
        if (!self)
            co_return;
        const QString text = QString::fromStdString(data.dump(2));
        QVariantMap properties;
        properties.insert(QStringLiteral("text"), text);
        co_await showAppDialog(exportDialog, properties);
        if (!self)
            co_return;
        m_exportBusy = false;
    } catch (const std::exception &e) {
        if (!self)
            co_return;
        m_exportBusy = false;
        showToast(errorMessageToShow(e));
    }
}

QCoro::Task<> SettingsPageController::clearHistoryTask()
{
    co_return;
}

QCoro::Task<> SettingsPageController::leaveForWelcome(QPointer<SettingsPageController> self)
{
    // A signed-out parent leaves nothing behind: no mode, no session, no profile.
    try {
        co_await deleteSecureValue(QString::fromLatin1(kModeKey));
    } catch (const std::exception &) {
        // A store that cannot be written keeps the mode; the session is gone all the same.
    }
    AppNotifiers::instance().setParentProfile(QVariant());
    if (!self)
        co_return;
    if (AppNavigator *navigator = AppNavigator::root())
        navigator->replaceAll(welcomePage, {{QStringLiteral("objectName"), QStringLiteral("WelcomeScreen")}});
}

QCoro::Task<> SettingsPageController::deleteAccountTask()
{
    if (m_deleteBusy)
        co_return;
    m_deleteBusy = true;
    QPointer<SettingsPageController> self(this);
    try {
        const QVariant answer = plainValue(co_await showAppDialog(deleteDialog));
        if (!self)
            co_return;
        if (answer.typeId() != QMetaType::QString) {
            m_deleteBusy = false;
            co_return;
        }
        co_await runWithProgress(ParentApiClient::instance().deleteAccount(answer.toString()));
    } catch (const std::exception &e) {
        if (!self)
            co_return;
        m_deleteBusy = false;
        showToast(errorMessageToShow(e));
        co_return;
    }
    co_await leaveForWelcome(self);
}

QCoro::Task<> SettingsPageController::signOutTask()
{
    if (m_signingOut)
        co_return;
    m_signingOut = true;
    Q_EMIT busyChanged();
    QPointer<SettingsPageController> self(this);
    try {
        // Never fails because of the service: its answer is ignored.
        co_await runWithProgress(ParentApiClient::instance().signOut(true));
    } catch (const std::exception &) {
        // Only the local store could fail here; the session is gone from memory anyway.
    }
    co_await leaveForWelcome(self);
}

} // namespace halcyne
