#pragma once

// The Requests page: the children's requests, waiting ones first, each with its card
// texts, and the parent's answers (approve, another duration, decline).
//
// RequestsPageController is the page's data source (listRequests) and owns two list
// models, the waiting and the answered cards. The view hands every loaded list to
// present(); the actions run as QCoro tasks and reload the page through `view`.

#include "foundation/ui/async_data.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QPointer>
#include <QSet>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace halcyne {

// The minutes a child asked for: finite numbers only, truncated and kept within
// 0 ... 1440; anything else (null, text, a boolean, NaN) counts as 0.
int requestMinutes(const QVariant &value);

// Everything a card shows, derived from one request of the service's list.
struct RequestCard {
    QString id;
    QString kind;        // as sent; anything but "website" and "app" is shown as time
    int minutes = 0;
    bool waiting = false; // "status" is exactly "pending"
    QString childName;
    QString createdText;  // "Mar 5 3:07 PM" in local time, empty when unreadable
    QString icon;
    QString title;
    QString detail;
    QString message;      // empty when there is none
    QString statusText;
    QString statusTone;   // "success", "muted" or "waiting"
    QString statusIcon;
    QString approveLabel;
    QString approveIcon;
};

// The card of one entry; none for an entry that cannot be answered or shown (not a
// map, or without a text "id"). `now` decides whether an unlock has ended.
std::optional<RequestCard> describeRequest(const QVariant &entry, const QDateTime &now);

class RequestListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The Requests page owns it")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        KindRole,
        MinutesRole,
        WaitingRole,
        ChildNameRole,
        CreatedTextRole,
        IconRole,
        TitleRole,
        DetailRole,
        MessageRole,
        StatusTextRole,
        StatusToneRole,
        StatusIconRole,
        ApproveLabelRole,
        ApproveIconRole,
        LockedRole, // the card's buttons do nothing (a decision is under way or made)
    };
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Replaces the rows; rows whose texts did not change are updated in place.
    void setCards(QList<RequestCard> cards, const QSet<QString> &locked);
    void setLocked(const QSet<QString> &locked);
    const RequestCard *find(const QString &id) const;
    const QList<RequestCard> &cards() const { return m_cards; }

Q_SIGNALS:
    void countChanged();

private:
    QList<RequestCard> m_cards;
    QSet<QString> m_locked;
};

class RequestsPageController : public halcyne::AsyncDataSource {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(halcyne::AsyncDataController *view READ view WRITE setView NOTIFY viewChanged)
    Q_PROPERTY(halcyne::RequestListModel *waiting READ waiting CONSTANT)
    Q_PROPERTY(halcyne::RequestListModel *answered READ answered CONSTANT)
    Q_PROPERTY(QString eyebrow READ eyebrow NOTIFY presented)
    Q_PROPERTY(bool empty READ empty NOTIFY presented)

public:
    explicit RequestsPageController(QObject *parent = nullptr);

    QCoro::Task<QVariant> load() override;

    AsyncDataController *view() const { return m_view; }
    void setView(AsyncDataController *view);
    RequestListModel *waiting() { return &m_waiting; }
    RequestListModel *answered() { return &m_answered; }
    QString eyebrow() const;
    bool empty() const { return m_waiting.rowCount() == 0 && m_answered.rowCount() == 0; }

    // Shows a loaded list (the service's "requests").
    Q_INVOKABLE void present(const QVariant &requests);

    // The card's buttons. Each does nothing while the card is locked.
    Q_INVOKABLE void approve(const QString &id);
    Q_INVOKABLE void chooseOtherTime(const QString &id);
    Q_INVOKABLE void decline(const QString &id);
    // "Clear answered": the clear-history flow with answered requests preselected.
    Q_INVOKABLE void clearAnswered();

    // The task behind each button, for tests that await it.
    QCoro::Task<> approveTask(QString id);
    QCoro::Task<> chooseOtherTimeTask(QString id);
    QCoro::Task<> declineTask(QString id);
    QCoro::Task<> clearAnsweredTask();

    // The sheet of "Other time"; a URL or a component. Tests may replace it.
    QVariant timeSheet;
    // The clock that decides whether an unlock has ended.
    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTimeUtc(); };

Q_SIGNALS:
    void viewChanged();
    void presented();

private:
    QCoro::Task<> answer(RequestCard card, bool approve, std::optional<int> minutes);
    QCoro::Task<> otherTime(RequestCard card);
    bool lock(const QString &id);
    void unlock(const QString &id);
    void refreshLocks();
    void reload();

    QPointer<AsyncDataController> m_view;
    RequestListModel m_waiting;
    RequestListModel m_answered;
    QSet<QString> m_deciding; // from the first click until the answer ends
    QSet<QString> m_decided;  // answered from this page: never answered twice
};

// The "Other time" sheet's texts and limits for a kind and its current value.
class AnswerTimeChoice : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY changed)
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY changed)
    Q_PROPERTY(bool isTime READ isTime NOTIFY changed)
    Q_PROPERTY(QString icon READ icon NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(bool allowRestOfToday READ isUnlock NOTIFY changed)
    Q_PROPERTY(int maximum READ maximum NOTIFY changed)
    Q_PROPERTY(QString confirmLabel READ confirmLabel NOTIFY changed)
public:
    using QObject::QObject;
    QString kind() const { return m_kind; }
    void setKind(const QString &kind);
    int value() const { return m_value; }
    void setValue(int value);
    bool isTime() const;
    bool isUnlock() const { return !isTime(); }
    QString icon() const;
    QString title() const;
    QString subtitle() const;
    int maximum() const { return isTime() ? 480 : 720; }
    QString confirmLabel() const;
    // Where the sheet starts for a request of `kind` that asked for `minutes`.
    static int startValue(const QString &kind, int minutes);

Q_SIGNALS:
    void changed();

private:
    QString m_kind = QStringLiteral("time");
    int m_value = 30;
};

} // namespace halcyne
