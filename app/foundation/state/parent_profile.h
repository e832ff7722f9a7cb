#pragma once

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace halcyne {

// Loads the parent's account record (fetchProfile) into AppNotifiers.parentProfile.
// Any failure is ignored and leaves the previous record in place; a rejected session
// still signs the parent out locally (the request core does that).
QCoro::Task<> refreshParentProfile();

// The same for QML: `ParentProfile.refresh()` starts a refresh and returns at once.
class ParentProfile : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static ParentProfile *create(QQmlEngine *, QJSEngine *);
    Q_INVOKABLE void refresh();

private:
    ParentProfile() = default;
};

} // namespace halcyne
