#pragma once

// The parent's page for one child: its rules controller (shared by the three rule tabs),
// the "Bonus time" action and the guard that keeps unsaved rules from being left behind.

#include "child_rules_controller.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace halcyne {

class ChildPageController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString childId READ childId WRITE setChildId NOTIFY childChanged)
    Q_PROPERTY(QString childName READ childName WRITE setChildName NOTIFY childChanged)
    Q_PROPERTY(halcyne::ChildRulesController *rules READ rules CONSTANT)
    Q_PROPERTY(QQuickItem *pageItem READ pageItem WRITE setPageItem NOTIFY pageItemChanged)
    Q_PROPERTY(QStringList bonusLabels READ bonusLabels CONSTANT)
    Q_PROPERTY(bool granting READ granting NOTIFY busyChanged)
    Q_PROPERTY(bool leaving READ leaving NOTIFY busyChanged)

public:
    enum class LeaveResult { Left, Stayed };

    explicit ChildPageController(QObject *parent = nullptr);

    QString childId() const { return m_childId; }
    void setChildId(const QString &id);
    QString childName() const { return m_childName; }
    void setChildName(const QString &name);
    ChildRulesController *rules() const { return m_rules; }
    QQuickItem *pageItem() const { return m_pageItem; }
    void setPageItem(QQuickItem *item);
    QStringList bonusLabels() const;
    bool granting() const { return m_granting; }
    bool leaving() const { return m_leaving; }

    // "Bonus time": extra screen time for today.
    Q_INVOKABLE void grantBonus(int presetIndex);
    // Opens the "Bonus time" menu at (x, y) of the window; a chosen item grants its time.
    Q_INVOKABLE void openBonusMenu(qreal x, qreal y);
    QCoro::Task<> bonusMenuTask(QPointF at);
    QCoro::Task<> grantExtraTime(int minutes);
    // The back button: leaves at once without unsaved rules, else asks first. The
    // system's back (the navigator's maybePop) asks the same through the page's pop
    // guard.
    Q_INVOKABLE void goBack();
    QCoro::Task<LeaveResult> confirmLeave();
    // Whether the page may be left now: asks about unsaved rules (and saves them when
    // told to) but closes nothing itself.
    QCoro::Task<LeaveResult> decideLeave();

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void childChanged();
    void pageItemChanged();
    void busyChanged();
    // The page was left (also when no page item is set, for tests).
    void left();

private:
    void leavePage();

    QString m_childId;
    QString m_childName;
    ChildRulesController *m_rules;
    QPointer<QQuickItem> m_pageItem;
    bool m_granting = false;
    bool m_leaving = false;
    bool m_started = false;
};

// The app picker's list: the catalogue's apps filtered by the search text and sorted by
// name. Rows carry the app's index in the catalogue, which the picker closes with.
class AppPickerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList apps READ apps WRITE setApps NOTIFY changed)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY changed)
    Q_PROPERTY(halcyne::RowsModel *rows READ rows CONSTANT)
    Q_PROPERTY(QString noMatchText READ noMatchText NOTIFY changed)
public:
    explicit AppPickerModel(QObject *parent = nullptr);
    QVariantList apps() const { return m_apps; }
    void setApps(const QVariantList &apps);
    QString search() const { return m_search; }
    void setSearch(const QString &search);
    RowsModel *rows() const { return m_rows; }
    QString noMatchText() const;

Q_SIGNALS:
    void changed();

private:
    void refresh();
    QVariantList m_apps;
    QString m_search;
    RowsModel *m_rows;
};

} // namespace halcyne
