#pragma once

// How every screen reports and asks: toasts, the app's dialog and sheet, and
// runWithProgress. All of them use the root navigator (AppNavigator::root()).
//
// From a C++ controller (remember: after every co_await, check the screen still exists):
//   showToast(QStringLiteral("Saved."));
//   const QVariant ok = co_await showAppDialog(QUrl("qrc:/Halcyne/RemoveDeviceDialog.qml"),
//                                              {{"name", name}}, /*barrierDismissible=*/false);
//   if (!self || ok != QVariant(true)) co_return;       // act only on exactly true
//   try {
//       co_await runWithProgress(api.removeDevice(id), QStringLiteral("Removing…"));
//   } catch (const ParentApiError &e) { if (self) showToast(e.message()); }
// From QML:
//   Presenters.showToast("Saved.")
//   Presenters.showAppDialog(dialogComponent, { name: n }, false).then(r => ...)
//   Presenters.showAppSheet(sheetComponent, {}).then(r => ...)
//   Button { onClicked: Presenters.popWithTrue(this) }   // inside a dialog or sheet
//
// Content given to a dialog or sheet is a QQmlComponent or a URL; its properties are
// set at creation. The value a route is closed with comes back to the awaiter; a
// dismissal gives an undefined (null) QVariant.

#include "foundation/ui/app_navigator.h"
#include "foundation/ui/ui_clock.h"

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QObject>
#include <QPointF>
#include <QQueue>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <type_traits>

class QQmlEngine;
class QJSEngine;

namespace halcyne {

// The app's message bar: one text at a time, each shown for `durationMs` (4 s); a text
// shown while another is up waits until that one has gone.
class ToastQueue : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Toasts)
    QML_SINGLETON
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(bool showing READ showing NOTIFY changed)
    Q_PROPERTY(int serial READ serial NOTIFY changed)
public:
    static ToastQueue &instance();
    static ToastQueue *create(QQmlEngine *, QJSEngine *);

    Q_INVOKABLE void show(const QString &text);
    // Takes the current toast away at once (the next one, if any, follows).
    Q_INVOKABLE void hideCurrent();
    void clear();

    QString text() const { return m_text; }
    bool showing() const { return m_showing; }
    int serial() const { return m_serial; } // grows with every toast shown
    int waiting() const { return int(m_queue.size()); }
    int durationMs = 4000;

Q_SIGNALS:
    void changed();

private:
    ToastQueue() = default;
    void showNext();

    QQueue<QString> m_queue;
    QString m_text;
    bool m_showing = false;
    int m_serial = 0;
    std::unique_ptr<UiTimer> m_timer;
};

void showToast(const QString &text);

// The app's modal dialog over the root navigator: barrier black at 45 %, 380 ms
// scale-and-fade. With barrierDismissible false only its own buttons close it.
QCoro::Task<QVariant> showAppDialog(QVariant content, QVariantMap properties = {}, bool barrierDismissible = true);
// The app's bottom sheet: surface-coloured, content scrolled with padding 22 at the
// sides and bottom; a tap outside dismisses it.
QCoro::Task<QVariant> showAppSheet(QVariant content, QVariantMap properties = {});

// A popup menu at (x, y) of the navigator's area (kept inside it) on a surface card with
// radius 16; a tap outside closes it without a value. Not a page route.
QCoro::Task<QVariant> showAppMenu(QVariant content, QPointF at, QVariantMap properties = {});

// The shared close actions, for a control inside a dialog or sheet (or a page).
void popWithTrue(QQuickItem *inside);
void popWithFalse(QQuickItem *inside);
void dismissDialog(QQuickItem *inside);
void dismissRoute(QQuickItem *inside);

namespace detail {
// The busy overlay of one runWithProgress call: shown only when the operation is still
// running after overlayDelayMs; finish() removes exactly this overlay (never whatever
// route happens to be on top).
class ProgressOverlayGuard {
public:
    static int overlayDelayMs; // 180
    explicit ProgressOverlayGuard(QString label);
    ~ProgressOverlayGuard() { finish(); }
    void finish();
    bool overlayShown() const { return m_state->overlayId != 0; }

private:
    struct State {
        bool finished = false;
        int overlayId = 0;
    };
    QPointer<AppNavigator> m_navigator;
    std::shared_ptr<State> m_state;
    std::unique_ptr<UiTimer> m_timer;
};
} // namespace detail

// Awaits an operation behind the busy overlay, which appears only after 180 ms. The
// overlay is removed before the result or the operation's own error reaches the caller.
// The user cannot close it (Escape and back are refused).
template <typename T>
QCoro::Task<T> runWithProgress(QCoro::Task<T> operation, QString label = {})
{
    detail::ProgressOverlayGuard guard(std::move(label));
    if constexpr (std::is_void_v<T>) {
        try {
            co_await std::move(operation);
        } catch (...) {
            guard.finish();
            throw;
        }
        guard.finish();
    } else {
        std::optional<T> result;
        try {
            result.emplace(co_await std::move(operation));
        } catch (...) {
            guard.finish();
            throw;
        }
        guard.finish();
        co_return std::move(*result);
    }
}

// The presenters for QML.
class Presenters : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static Presenters *create(QQmlEngine *, QJSEngine *);

    Q_INVOKABLE void showToast(const QString &text) { halcyne::showToast(text); }
    Q_INVOKABLE QCoro::QmlTask showAppDialog(const QVariant &content, const QVariantMap &properties = {},
                                             bool barrierDismissible = true);
    Q_INVOKABLE QCoro::QmlTask showAppSheet(const QVariant &content, const QVariantMap &properties = {});
    Q_INVOKABLE QCoro::QmlTask showAppMenu(const QVariant &content, qreal x, qreal y,
                                           const QVariantMap &properties = {});
    Q_INVOKABLE void popWithTrue(QQuickItem *inside) { halcyne::popWithTrue(inside); }
    Q_INVOKABLE void popWithFalse(QQuickItem *inside) { halcyne::popWithFalse(inside); }
    Q_INVOKABLE void dismissDialog(QQuickItem *inside) { halcyne::dismissDialog(inside); }
    Q_INVOKABLE void dismissRoute(QQuickItem *inside) { halcyne::dismissRoute(inside); }
    // Closes the route holding `inside` with any value (a chooser's pick).
    Q_INVOKABLE void popWith(QQuickItem *inside, const QVariant &value);

private:
    using QObject::QObject;
};

} // namespace halcyne
