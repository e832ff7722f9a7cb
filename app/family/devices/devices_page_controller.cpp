#include "devices_page_controller.h"

#include "foundation/cloud/parent_api_client.h"
#include "foundation/state/app_notifiers.h"
#include "foundation/ui/presenters.h"

#include <QUrl>

namespace halcyne::devices {

namespace {

const QUrl kSheet(QStringLiteral("qrc:/Halcyne/DeviceDetailSheet.qml"));
const QUrl kPairing(QStringLiteral("qrc:/Halcyne/PairingDialog.qml"));
const QUrl kUnlock(QStringLiteral("qrc:/Halcyne/UnlockCodeDialog.qml"));
const QUrl kRename(QStringLiteral("qrc:/Halcyne/RenameDeviceDialog.qml"));
const QUrl kRemove(QStringLiteral("qrc:/Halcyne/RemoveDeviceDialog.qml"));
const QUrl kPicker(QStringLiteral("qrc:/Halcyne/DeviceChildPickerDialog.qml"));

QVariantList childrenForView(const Json &children)
{
    QVariantList out;
    if (children.is_array())
        for (const Json &c : children)
            out.append(jsonToVariant(c));
    return out;
}

// The dialogs' properties. Built outside the coroutines: g++ 12 destroys temporaries
// of a braced list inside a coroutine body wrongly.
QVariantMap pickerProperties(const ChildPickRequest &request)
{
    QVariantMap p;
    p.insert(QStringLiteral("children"), childrenForView(request.children));
    p.insert(QStringLiteral("confirmLabel"), request.confirmLabel);
    p.insert(QStringLiteral("title"), request.title);
    p.insert(QStringLiteral("subtitle"), request.subtitle);
    p.insert(QStringLiteral("eyebrow"), request.eyebrow);
    p.insert(QStringLiteral("allowNoChild"), request.allowNoChild);
    p.insert(QStringLiteral("hasCurrent"), request.currentChildId.has_value());
    p.insert(QStringLiteral("currentChildId"), request.currentChildId.value_or(QString()));
    return p;
}

QVariantMap pairingProperties(const Json &child, const Json &devices)
{
    QVariantMap p;
    p.insert(QStringLiteral("childId"), textOf(child, "id"));
    p.insert(QStringLiteral("childName"), textOf(child, "name"));
    QStringList known;
    for (const Json &device : devices)
        known.append(textOf(device, "id"));
    p.insert(QStringLiteral("knownDeviceIds"), known);
    return p;
}

QVariantMap deviceProperties(const Json &device)
{
    QVariantMap p;
    p.insert(QStringLiteral("deviceId"), textOf(device, "id"));
    p.insert(QStringLiteral("deviceName"), textOf(device, "name"));
    return p;
}

QVariantMap fieldProperties(DialogFieldValue *field, const Json &device)
{
    QVariantMap p;
    p.insert(QStringLiteral("field"), QVariant::fromValue<QObject *>(field));
    p.insert(QStringLiteral("deviceName"), textOf(device, "name"));
    return p;
}

QVariantMap sheetProperties(const Json &device, const Json &child, const QDateTime &now)
{
    QVariantMap p;
    p.insert(QStringLiteral("sheet"), deviceSheetData(device, child, now));
    return p;
}

} // namespace

std::function<QDateTime()> DevicesPageController::clock;

// ---- DeviceListModel -------------------------------------------------------------

QVariant DeviceListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_cards.size())
        return {};
    const QVariantMap &card = m_cards[index.row()];
    switch (role) {
    case DeviceIdRole:
        return card.value(QStringLiteral("id"));
    case NameRole:
        return card.value(QStringLiteral("name"));
    case CardRole:
        return card;
    default:
        return {};
    }
}

QHash<int, QByteArray> DeviceListModel::roleNames() const
{
    return {{DeviceIdRole, "deviceId"}, {NameRole, "name"}, {CardRole, "card"}};
}

void DeviceListModel::setCards(const QList<QVariantMap> &cards)
{
    bool sameRows = cards.size() == m_cards.size();
    for (int i = 0; sameRows && i < cards.size(); ++i)
        sameRows = cards[i].value(QStringLiteral("id")) == m_cards[i].value(QStringLiteral("id"));
    if (sameRows) {
        for (int i = 0; i < cards.size(); ++i) {
            if (cards[i] == m_cards[i])
                continue;
            m_cards[i] = cards[i];
            Q_EMIT dataChanged(index(i), index(i));
        }
        return;
    }
    beginResetModel();
    m_cards = cards;
    endResetModel();
    Q_EMIT countChanged();
}

// ---- The child picker ---------------------------------------------------------------

QCoro::Task<ChildPick> showDeviceChildPicker(ChildPickRequest request)
{
    QVariantMap properties = pickerProperties(request);
    const QVariant result = co_await showAppDialog(kPicker, std::move(properties), true);
    const QVariantMap pick = result.toMap();
    if (result.metaType().id() != QMetaType::QVariantMap || pick.value(QStringLiteral("picked")) != QVariant(true))
        co_return std::nullopt;
    co_return pick.value(QStringLiteral("childId")).toString();
}

// ---- DevicesPageController ----------------------------------------------------------

DevicesPageController::DevicesPageController(QObject *parent) : AsyncDataSource(parent)
{
    m_model.setParent(this);
}

DevicesPageController::~DevicesPageController() = default;

QDateTime DevicesPageController::now() const
{
    return clock ? clock() : QDateTime::currentDateTimeUtc();
}

QCoro::Task<QVariant> DevicesPageController::load()
{
    auto &api = ParentApiClient::instance();
    DevicesData data;
    data.devices = co_await api.listDevices();
    data.children = co_await api.listChildren();
    co_return QVariant::fromValue(std::move(data));
}

void DevicesPageController::present(const QVariant &loaded)
{
    if (loaded.canConvert<DevicesData>())
        present(loaded.value<DevicesData>());
}

void DevicesPageController::present(DevicesData data)
{
    if (!data.devices.is_array())
        data.devices = Json::array();
    if (!data.children.is_array())
        data.children = Json::array();
    m_data = std::move(data);
    rebuild();
}

void DevicesPageController::setFilter(const QString &filter)
{
    if (m_filter == filter)
        return;
    m_filter = filter;
    rebuild();
}

void DevicesPageController::rebuild()
{
    const QDateTime at = now();
    m_counters = countDevices(m_data.devices, at);
    m_filter = repairedFilter(m_filter, m_data.children);
    QList<QVariantMap> cards;
    for (const Json &device : m_data.devices) {
        if (!matchesFilter(device, m_filter))
            continue;
        const Json child = childById(m_data.children, childIdOf(device));
        cards.append(deviceCardData(device, textOf(child, "name"), at));
    }
    m_model.setCards(cards);
    Q_EMIT viewChanged();
}

QString DevicesPageController::eyebrow() const
{
    if (m_counters.total == 0)
        return QStringLiteral("Nothing paired yet");
    return QStringLiteral("%1 of %2 protected").arg(m_counters.protectedCount).arg(m_counters.total);
}

QVariantList DevicesPageController::filterChips() const
{
    QVariantList chips;
    if (!hasChildren())
        return chips;
    auto chip = [&](const QString &key, const QString &label, const QString &avatarName, int count) {
        chips.append(QVariantMap{{QStringLiteral("key"), key},
                                 {QStringLiteral("label"), label},
                                 {QStringLiteral("avatarName"), avatarName},
                                 {QStringLiteral("count"), count},
                                 {QStringLiteral("selected"), m_filter == key}});
    };
    chip(QStringLiteral("all"), QStringLiteral("All devices"), QString(), m_counters.total);
    for (const Json &child : m_data.children) {
        const QString id = textOf(child, "id");
        int count = 0;
        for (const Json &device : m_data.devices)
            count += childIdOf(device) == id && !id.isEmpty() ? 1 : 0;
        chip(id, textOf(child, "name"), textOf(child, "name"), count);
    }
    if (m_counters.unassigned > 0)
        chip(QString(), QStringLiteral("No child"), QString(), m_counters.unassigned);
    return chips;
}

QString DevicesPageController::emptyFilterText() const
{
    if (m_filter == QLatin1String("all") || m_model.rowCount() > 0)
        return {};
    if (m_filter.isEmpty())
        return QStringLiteral("Every device belongs to a child.");
    return QStringLiteral("%1 has no devices yet.").arg(textOf(childById(m_data.children, m_filter), "name"));
}

QString DevicesPageController::emptyFilterAction() const
{
    if (m_filter == QLatin1String("all") || m_filter.isEmpty() || m_model.rowCount() > 0)
        return {};
    return QStringLiteral("Protect %1's device").arg(textOf(childById(m_data.children, m_filter), "name"));
}

Json DevicesPageController::deviceById(const QString &id) const
{
    for (const Json &device : m_data.devices)
        if (textOf(device, "id") == id)
            return device;
    return nullptr;
}

void DevicesPageController::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

// Runs one flow while the page is busy (a second tap meanwhile does nothing); any error
// that escapes the flow is shown, never thrown into the event loop.
QCoro::Task<> DevicesPageController::guarded(QCoro::Task<> flow)
{
    QPointer<DevicesPageController> self(this);
    setBusy(true);
    try {
        co_await std::move(flow);
    } catch (const std::exception &e) {
        if (self)
            showToast(errorMessageToShow(e));
    } catch (...) {
        if (self)
            showToast(QStringLiteral("Something went wrong."));
    }
    if (self)
        self->setBusy(false);
}

void DevicesPageController::protectDevice()
{
    if (m_busy)
        return;
    guarded(promptPairDevice());
}

void DevicesPageController::openDevice(const QString &deviceId)
{
    if (m_busy)
        return;
    guarded(openDeviceSheet(deviceId));
}

void DevicesPageController::runAction(const QString &action, const QString &deviceId)
{
    if (m_busy)
        return;
    guarded(runDeviceAction(action, deviceId));
}

QCoro::Task<> DevicesPageController::promptPairDevice()
{
    QPointer<DevicesPageController> self(this);
    const Json children = m_data.children;
    Json child = nullptr;
    if (!children.empty()) {
        ChildPickRequest request;
        request.children = children;
        request.confirmLabel = QStringLiteral("Get a pairing code");
        const ChildPick pick = co_await showDeviceChildPicker(std::move(request));
        if (!self || !pick)
            co_return;
        child = childById(children, *pick);
    }
    QVariantMap properties = pairingProperties(child, m_data.devices);
    co_await showAppDialog(kPairing, std::move(properties), false);
    if (!self)
        co_return;
    Q_EMIT self->reloadRequested();
}

QCoro::Task<> DevicesPageController::openDeviceSheet(QString deviceId)
{
    QPointer<DevicesPageController> self(this);
    const Json device = deviceById(deviceId);
    if (device.is_null())
        co_return;
    const Json child = childById(m_data.children, childIdOf(device));
    QVariantMap properties = sheetProperties(device, child, now());
    const QVariant chosen = co_await showAppDialog(kSheet, std::move(properties), true);
    if (!self || chosen.metaType().id() != QMetaType::QString)
        co_return;
    co_await self->runDeviceAction(chosen.toString(), deviceId);
}

QCoro::Task<> DevicesPageController::runDeviceAction(QString action, QString deviceId)
{
    const Json device = deviceById(deviceId);
    if (device.is_null())
        co_return;
    if (action == QLatin1String("unlock"))
        co_await showUnlockCodeDialog(device);
    else if (action == QLatin1String("assign"))
        co_await promptMoveDevice(device);
    else if (action == QLatin1String("rename"))
        co_await promptRenameDevice(device);
    else if (action == QLatin1String("remove"))
        co_await confirmRemoveDevice(device);
}

QCoro::Task<> DevicesPageController::showUnlockCodeDialog(Json device)
{
    QVariantMap properties = deviceProperties(device);
    co_await showAppDialog(kUnlock, std::move(properties), true);
}

QCoro::Task<> DevicesPageController::promptMoveDevice(Json device)
{
    QPointer<DevicesPageController> self(this);
    const Json children = m_data.children;
    if (children.empty()) {
        showToast(QStringLiteral("Add a child first (Family > Add child)."));
        co_return;
    }
    ChildPickRequest request;
    request.children = children;
    request.confirmLabel = QStringLiteral("Move device");
    request.allowNoChild = true;
    request.currentChildId = childIdOf(device);
    request.eyebrow = textOf(device, "name");
    request.title = QStringLiteral("Who uses this device?");
    request.subtitle = QStringLiteral(
        "Halcyne switches the device to that child's rules within a minute, and its activity moves to their page.");
    const ChildPick pick = co_await showDeviceChildPicker(std::move(request));
    if (!self || !pick)
        co_return;
    const QString name = textOf(device, "name");
    try {
        const QString id = textOf(device, "id");
        co_await runWithProgress(ParentApiClient::instance().updateDevice(id, std::nullopt, *pick));
    } catch (const ParentApiError &e) {
        if (self)
            showToast(e.message());
        co_return;
    }
    if (!self)
        co_return;
    if (pick->isEmpty())
        showToast(QStringLiteral("%1 no longer belongs to a child.").arg(name));
    else
        showToast(QStringLiteral("%1 now follows %2's rules.").arg(name, textOf(childById(children, *pick), "name")));
    Q_EMIT self->reloadRequested();
}

QCoro::Task<> DevicesPageController::promptRenameDevice(Json device)
{
    QPointer<DevicesPageController> self(this);
    auto field = std::make_unique<DialogFieldValue>();
    field->text = textOf(device, "name");
    QVariantMap properties = fieldProperties(field.get(), device);
    const QVariant ok = co_await showAppDialog(kRename, std::move(properties), true);
    if (!self || ok != QVariant(true))
        co_return;
    const QString name = field->text.trimmed();
    if (name == textOf(device, "name"))
        co_return;
    try {
        const QString id = textOf(device, "id");
        co_await runWithProgress(ParentApiClient::instance().updateDevice(id, name, std::nullopt));
    } catch (const ParentApiError &e) {
        if (self)
            showToast(e.message());
        co_return;
    }
    if (self)
        Q_EMIT self->reloadRequested();
}

QCoro::Task<> DevicesPageController::confirmRemoveDevice(Json device)
{
    QPointer<DevicesPageController> self(this);
    auto field = std::make_unique<DialogFieldValue>();
    QVariantMap properties = fieldProperties(field.get(), device);
    const QVariant ok = co_await showAppDialog(kRemove, std::move(properties), true);
    if (!self || ok != QVariant(true))
        co_return;
    const QString password = field->text; // as typed
    field->text.clear();
    try {
        const QString id = textOf(device, "id");
        const QString label = QStringLiteral("Removing the device…");
        co_await runWithProgress(ParentApiClient::instance().removeDevice(id, password), label);
    } catch (const ParentApiError &e) {
        if (self)
            showToast(e.message());
        co_return;
    }
    if (!self)
        co_return;
    Q_EMIT self->reloadRequested();
    AppNotifiers::instance().bumpFamilyDataRevision();
}

} // namespace halcyne::devices
