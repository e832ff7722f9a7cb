/*
 * Passes the title bar's buttons and dragging on to the window manager, and tells QML whether the
 * window is maximised and whether the frame's title bar should be hidden. The hiding rule is
 * worked out at each read from two app-wide counters, whose change signals are forwarded.
 * Registrations raise and lower one of these counters through zero-delay timers, so the count
 * changes after the current event and not in the middle of it.
 */
#include "foundation/ui/window_controls.h"

#include "foundation/startup/window_manager.h"
#include "foundation/state/app_notifiers.h"

#include <QTimer>

namespace halcyne {

bool shouldHideTitleBar(int ownTitleBarCount, int openPageRouteCount)
{
    return ownTitleBarCount > 0 && openPageRouteCount < 2;
}

WindowControls::WindowControls(QObject *parent) : QObject(parent)
{
    auto &n = AppNotifiers::instance();
    connect(&n, &AppNotifiers::ownTitleBarCountChanged, this, &WindowControls::hideTitleBarChanged);
    connect(&n, &AppNotifiers::openPageRouteCountChanged, this, &WindowControls::hideTitleBarChanged);
}

bool WindowControls::hideTitleBar() const
{
    const auto &n = AppNotifiers::instance();
    return shouldHideTitleBar(n.ownTitleBarCount(), n.openPageRouteCount());
}

void WindowControls::setWindow(QQuickWindow *window)
{
    if (m_window == window)
        return;
    // The previous window must stop reporting here, or its state changes would overwrite those of
    // the new one.
    disconnect(m_stateConnection);
    m_window = window;
    if (window) {
        // The window's state events: maximised or not.
        m_stateConnection = connect(window, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
            setMaximized(state == Qt::WindowMaximized);
        });
        // The signal reports later changes only, so the present state is read once by hand.
        setMaximized(WindowManager(window).isMaximized());
    }
    Q_EMIT windowChanged();
}

void WindowControls::setMaximized(bool on)
{
    if (m_maximized == on)
        return;
    m_maximized = on;
    Q_EMIT maximizedChanged();
}

void WindowControls::minimize()
{
    WindowManager(m_window).minimize();
}

void WindowControls::toggleMaximize()
{
    WindowManager wm(m_window);
    if (wm.isMaximized()) {
        wm.unmaximize();
        if (m_window)
            m_window->showNormal();
    } else {
        wm.maximize();
    }
}

void WindowControls::close()
{
    WindowManager(m_window).close();
}

void WindowControls::startDrag()
{
    WindowManager(m_window).startDrag();
}

void OwnTitleBarRegistration::componentComplete()
{
    // The callback holds the flag weakly and runs in the notifier's context, so it does not need
    // this object to be alive.
    std::weak_ptr<bool> counted = m_counted;
    QTimer::singleShot(0, &AppNotifiers::instance(), [counted] {
        auto flag = counted.lock();
        if (!flag)
            return; // gone before its first frame ended: never counted
        *flag = true;
        auto &n = AppNotifiers::instance();
        n.setOwnTitleBarCount(n.ownTitleBarCount() + 1);
    });
}

OwnTitleBarRegistration::~OwnTitleBarRegistration()
{
    // Takes back only what was added; the flag is the one the delayed callback sets.
    if (!*m_counted)
        return;
    QTimer::singleShot(0, &AppNotifiers::instance(), [] {
        auto &n = AppNotifiers::instance();
        n.setOwnTitleBarCount(n.ownTitleBarCount() - 1);
    });
}

} // namespace halcyne
