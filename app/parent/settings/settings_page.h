#pragma once

// The Settings page: the parent's account, the parent PIN, one notification switch per
// alert kind, the family's data (export, clear history, delete the account), theme,
// links to Help and About, and sign-out.
//
// SettingsPageController is the page's data source (fetchProfile) and runs every flow;
// NotificationListModel holds the switches in the order of the service's record.

#include "foundation/ui/async_data.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace halcyne {

// The label of an alert kind; a kind that is not in the table is shown as it is.
QString notifyKindLabel(const QString &kind);

class NotificationListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The Settings page owns it")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    enum Role { KindRole = Qt::UserRole + 1, LabelRole, PushRole, EmailRole, BusyRole, SubtitleRole };
    struct Row {
        QString kind;
        bool push = false;
        bool email = false;
        bool busy = false;
    };
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The loaded choices, in the record's order. A row that is saving keeps what it
    // shows; every other row takes the loaded values.
    void present(const QList<Row> &loaded);
    const Row *find(const QString &kind) const;
    void update(const QString &kind, const std::function<void(Row &)> &change);
    QList<Row> rows() const { return m_rows; }

    static QString subtitle(const Row &row);

Q_SIGNALS:
    void countChanged();

private:
    QList<Row> m_rows;
};

class SettingsPageController : public halcyne::AsyncDataSource {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(halcyne::AsyncDataController *view READ view WRITE setView NOTIFY viewChanged)
    Q_PROPERTY(halcyne::NotificationListModel *notifications READ notifications CONSTANT)
    Q_PROPERTY(QString name READ name NOTIFY presented)
    Q_PROPERTY(QString email READ email NOTIFY presented)
    Q_PROPERTY(QString avatarName READ avatarName NOTIFY presented)
    Q_PROPERTY(QString timeZone READ timeZone NOTIFY presented)
    Q_PROPERTY(QString country READ country NOTIFY presented)
    Q_PROPERTY(QString pinTitle READ pinTitle NOTIFY presented)
    Q_PROPERTY(bool signingOut READ signingOut NOTIFY busyChanged)

public:
    explicit SettingsPageController(QObject *parent = nullptr);

    // The record as a map and its "notify" members in the record's order.
    QCoro::Task<QVariant> load() override;

    AsyncDataController *view() const { return m_view; }
    void setView(AsyncDataController *view);
    NotificationListModel *notifications() { return &m_notifications; }
    QString name() const { return m_name; }
    QString email() const { return m_email; }
    QString avatarName() const { return m_name.isEmpty() ? m_email : m_name; }
    QString timeZone() const { return m_timeZone; }
    QString country() const { return m_country; }
    QString pinTitle() const { return m_pinSet ? QStringLiteral("Change the parent PIN") : QStringLiteral("Set a parent PIN"); }
    bool signingOut() const { return m_signingOut; }

    Q_INVOKABLE void present(const QVariant &loaded);

    Q_INVOKABLE void changePin();
    Q_INVOKABLE void setNotification(const QString &kind, bool push);
    Q_INVOKABLE void exportData();
    Q_INVOKABLE void clearHistory();
    Q_INVOKABLE void deleteAccount();
    Q_INVOKABLE void signOut();
    Q_INVOKABLE void openHelp();
    Q_INVOKABLE void openAbout();

    QCoro::Task<> changePinTask();
    QCoro::Task<> setNotificationTask(QString kind, bool push);
    QCoro::Task<> exportDataTask();
    QCoro::Task<> clearHistoryTask();
    QCoro::Task<> deleteAccountTask();
    QCoro::Task<> signOutTask();

    // The dialogs and the page shown after sign-out; URLs or components.
    QVariant pinDialog;
    QVariant exportDialog;
    QVariant deleteDialog;
    QVariant welcomePage;

Q_SIGNALS:
    void viewChanged();
    void presented();
    void busyChanged();

private:
    QCoro::Task<> leaveForWelcome(QPointer<SettingsPageController> self);

    QPointer<AsyncDataController> m_view;
    NotificationListModel m_notifications;
    QString m_name, m_email, m_timeZone, m_country;
    bool m_pinSet = false;
    bool m_signingOut = false;
    bool m_pinBusy = false;
    bool m_exportBusy = false;
    bool m_deleteBusy = false;
};

} // namespace halcyne
