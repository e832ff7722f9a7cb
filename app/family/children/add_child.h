#pragma once

// Adding a child to the family: the values the "Add a child" dialog edits
// (AddChildForm), and the flow that opens the dialog and sends the new child.
//
//   if (co_await startAddChild(self)) { reload(); bumpFamilyDataRevision(); }

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace halcyne {

// The dialog's values: the name as typed, the age band and the level, starting as an
// empty name, "9-12" and "balanced".
class AddChildForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QString ageBand READ ageBand WRITE setAgeBand NOTIFY changed)
    Q_PROPERTY(QString level READ level WRITE setLevel NOTIFY changed)
    Q_PROPERTY(int ageGroupIndex READ ageGroupIndex NOTIFY changed)
    Q_PROPERTY(QVariantList ageGroups READ ageGroups CONSTANT)
    Q_PROPERTY(QVariantList levels READ levels CONSTANT)

public:
    explicit AddChildForm(QObject *parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString &name);
    QString ageBand() const { return m_ageBand; }
    // Only one of the listed values; anything else is ignored.
    void setAgeBand(const QString &value);
    QString level() const { return m_level; }
    void setLevel(const QString &value);
    int ageGroupIndex() const;

    // [{"label", "value"}] in display order.
    static QVariantList ageGroups();
    static QVariantList levels();

Q_SIGNALS:
    void changed();

private:
    QString m_name;
    QString m_ageBand = QStringLiteral("9-12");
    QString m_level = QStringLiteral("balanced");
};

// Opens the dialog; on "Add child" sends the trimmed name with the age band and level
// behind the progress overlay ("Adding <name>…"). True when a child was added. A
// refusal or any other failure is shown as a toast while `page` still exists; nothing
// escapes.
QCoro::Task<bool> startAddChild(QPointer<QObject> page);

} // namespace halcyne
