#pragma once

// The devices page: the family's devices with their counters, the child filter, the
// grid of cards, and every device action (pairing, the detail sheet, moving, the
// unlock code, renaming, removing).
//
// The page's AsyncDataView loads through this controller (it is the view's source);
// the loaded value is handed back with present(). Device records stay ordered JSON
// here, so the protection checks keep the order the device reported them in; the view
// gets plain values computed from them.

#include "device_records.h"

#include "foundation/ui/async_data.h"

#include <QAbstractListModel>
#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace halcyne::devices {

// What one load of the page brings: the device list and the child list.
struct DevicesData {
    Json devices = Json::array();
    Json children = Json::array();
};

// The devices the filter shows, one card each. Rows are updated in place when the same
// devices come back in the same order.
class DeviceListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The devices page provides it")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    enum Role { DeviceIdRole = Qt::UserRole + 1, NameRole, CardRole };
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_cards.size()); }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setCards(const QList<QVariantMap> &cards);
    const QList<QVariantMap> &cards() const { return m_cards; }

Q_SIGNALS:
    void countChanged();

private:
    QList<QVariantMap> m_cards;
};

// A text a dialog's field edits (the rename field, the password field). The flow that
// opens the dialog reads it after the dialog closed with true.
class DialogFieldValue : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER text NOTIFY textChanged)
public:
    using QObject::QObject;
    QString text;
Q_SIGNALS:
    void textChanged();
};

// The answer of the child picker: none when it was closed without a choice; else the
// chosen child's id, empty for "No child".
using ChildPick = std::optional<QString>;

// How a flow asks which child: children, confirm label, title, subtitle, eyebrow, the
// current child's id (none when there is no current entry) and whether "No child" is
// offered.
struct ChildPickRequest {
    Json children;
    QString confirmLabel;
    QString title = QStringLiteral("Whose device is this?");
    QString subtitle = QStringLiteral("It gets that child's rules and its activity shows on their page.");
    QString eyebrow;
    std::optional<QString> currentChildId;
    bool allowNoChild = false;
};
QCoro::Task<ChildPick> showDeviceChildPicker(ChildPickRequest request);

class DevicesPageController : public halcyne::AsyncDataSource {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString filter READ filter NOTIFY viewChanged)
    Q_PROPERTY(bool hasDevices READ hasDevices NOTIFY viewChanged)
    Q_PROPERTY(bool hasChildren READ hasChildren NOTIFY viewChanged)
    Q_PROPERTY(QString eyebrow READ eyebrow NOTIFY viewChanged)
    Q_PROPERTY(int total READ total NOTIFY viewChanged)
    Q_PROPERTY(int protectedCount READ protectedCount NOTIFY viewChanged)
    Q_PROPERTY(int onlineCount READ onlineCount NOTIFY viewChanged)
    Q_PROPERTY(int attentionCount READ attentionCount NOTIFY viewChanged)
    Q_PROPERTY(int unassignedCount READ unassignedCount NOTIFY viewChanged)
    Q_PROPERTY(QVariantList filterChips READ filterChips NOTIFY viewChanged)
    Q_PROPERTY(halcyne::devices::DeviceListModel *devices READ devices CONSTANT)
    Q_PROPERTY(QString emptyFilterText READ emptyFilterText NOTIFY viewChanged)
    Q_PROPERTY(QString emptyFilterAction READ emptyFilterAction NOTIFY viewChanged)
    Q_PROPERTY(QVariantList platformPills READ platformPills CONSTANT)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit DevicesPageController(QObject *parent = nullptr);
    ~DevicesPageController() override;

    // Devices first, then children; a failure of either fails the load.
    QCoro::Task<QVariant> load() override;

    // Shows a loaded value (what load() gave).
    Q_INVOKABLE void present(const QVariant &loaded);
    void present(DevicesData data);

    QString filter() const { return m_filter; }
    Q_INVOKABLE void setFilter(const QString &filter);
    Q_INVOKABLE int gridColumns(double width) const { return deviceGridColumns(width); }

    bool hasDevices() const { return m_counters.total > 0; }
    bool hasChildren() const { return m_data.children.is_array() && !m_data.children.empty(); }
    QString eyebrow() const;
    int total() const { return m_counters.total; }
    int protectedCount() const { return m_counters.protectedCount; }
    int onlineCount() const { return m_counters.online; }
    int attentionCount() const { return m_counters.attention; }
    int unassignedCount() const { return m_counters.unassigned; }
    QVariantList filterChips() const;
    DeviceListModel *devices() { return &m_model; }
    QString emptyFilterText() const;
    QString emptyFilterAction() const;
    QVariantList platformPills() const { return devices::platformPills(); }
    bool busy() const { return m_busy; }

    // "Protect a device": the child picker (when there are children), then the pairing
    // dialog; the page reloads when it closes.
    Q_INVOKABLE void protectDevice();
    // The device's detail sheet, then the action chosen there.
    Q_INVOKABLE void openDevice(const QString &deviceId);
    // "assign", "unlock", "rename" or "remove" for the device; any other text does nothing.
    Q_INVOKABLE void runAction(const QString &action, const QString &deviceId);

    // The flows, awaitable (tests await them; the invokables start them).
    QCoro::Task<> promptPairDevice();
    QCoro::Task<> openDeviceSheet(QString deviceId);
    QCoro::Task<> runDeviceAction(QString action, QString deviceId);

    // The time the page reads "online" and "last seen" against (tests pin it).
    static std::function<QDateTime()> clock;

Q_SIGNALS:
    void viewChanged();
    void busyChanged();
    // The page's data should be loaded again (after an action changed it).
    void reloadRequested();

private:
    QCoro::Task<> promptMoveDevice(Json device);
    QCoro::Task<> promptRenameDevice(Json device);
    QCoro::Task<> confirmRemoveDevice(Json device);
    QCoro::Task<> showUnlockCodeDialog(Json device);
    QCoro::Task<> guarded(QCoro::Task<> flow);
    Json deviceById(const QString &id) const;
    void rebuild();
    void setBusy(bool busy);
    QDateTime now() const;

    DevicesData m_data;
    DeviceCounters m_counters;
    QString m_filter = QStringLiteral("all");
    DeviceListModel m_model;
    bool m_busy = false;
};

} // namespace halcyne::devices

Q_DECLARE_METATYPE(halcyne::devices::DevicesData)
