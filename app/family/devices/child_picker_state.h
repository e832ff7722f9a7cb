#pragma once

#include <QObject>
#include <QQuickItem>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace halcyne::devices {

// The choice inside the devices' child picker: one entry per child (keyed by its id)
// and, when offered, "No child" (keyed by the empty text). The current child is chosen
// at first (or the only child); confirming needs a choice other than the current one.
class ChildPickerState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QVariantList children MEMBER m_children NOTIFY changed)
    Q_PROPERTY(bool allowNoChild MEMBER m_allowNoChild NOTIFY changed)
    Q_PROPERTY(bool hasCurrent MEMBER m_hasCurrent NOTIFY changed)
    Q_PROPERTY(QString currentChildId MEMBER m_currentChildId NOTIFY changed)
    Q_PROPERTY(QVariantList entries READ entries NOTIFY changed)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY changed)
    Q_PROPERTY(QString selectedKey READ selectedKey NOTIFY changed)
public:
    using QObject::QObject;

    // {"key", "child" (map or null), "selected", "current"}, children first.
    QVariantList entries() const;
    bool canConfirm() const;
    QString selectedKey() const { return m_selected; }
    Q_INVOKABLE void select(const QString &key);
    // What the dialog closes with: {"picked": true, "childId": key}.
    QVariantMap result() const;
    // Closes the dialog holding `inside` with the result (made here, not in script).
    Q_INVOKABLE void confirm(QQuickItem *inside) const;

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void changed();

private:
    QVariantList m_children;
    bool m_allowNoChild = false;
    bool m_hasCurrent = false;
    QString m_currentChildId;
    bool m_hasSelection = false;
    QString m_selected;
};

} // namespace halcyne::devices
