#pragma once

// How the parent's pages move between one another.
//
// selectParentTab: switches the parent shell that holds `inside` (any item of a page
// inside the shell, or a QObject whose parent chain reaches one, such as the page's
// controller) to one of its six pages:
//     0 Family, 1 Requests, 2 Devices, 3 Settings, 4 Help, 5 About
// It returns false and does nothing when `inside` is not inside a shell (a page pushed
// over it, a dialog) or the page number is out of range.
//     C++:  selectParentTab(this, 4);                        // from a page's controller
//     QML:  ParentNavigation.selectParentTab(page, 4)        // `page`: the id of any item of the page
//
// openAlertsPage: pushes the Alerts page over whatever is shown, on the app's root
// navigator; completes when the page is closed again. A second call while the page is
// open does nothing (completes at once).
//     C++:  co_await openAlertsPage();                       // or start it and forget it
//     QML:  ParentNavigation.openAlertsPage()

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace halcyne {

bool selectParentTab(QObject *inside, int page);
QCoro::Task<> openAlertsPage();

class ParentNavigation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static ParentNavigation *create(QQmlEngine *, QJSEngine *);
    Q_INVOKABLE bool selectParentTab(QObject *inside, int page) { return halcyne::selectParentTab(inside, page); }
    Q_INVOKABLE QCoro::QmlTask openAlertsPage();

private:
    using QObject::QObject;
};

} // namespace halcyne
