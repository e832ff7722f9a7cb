/*
 * Puts the window operations the app needs behind calls that do nothing, or answer false, once the
 * window has been destroyed. The state calls test or clear a single bit of windowStates, so
 * leaving one state keeps the others. Copies of a manager act on the same window, since a guarded
 * pointer is all they carry.
 */
#include "foundation/startup/window_manager.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace halcyne {

QCoro::Task<> WindowManager::waitUntilReadyToShow()
{
    if (!m_window)
        co_return;
    // Creating the platform window is synchronous in Qt; it is then ready to show.
    m_window->create();
    co_return;
}

void WindowManager::setTitleBarHidden()
{
    if (m_window)
        m_window->setFlag(Qt::FramelessWindowHint, true);
}

bool WindowManager::isFullScreen() const
{
    return m_window && m_window->windowStates().testFlag(Qt::WindowFullScreen);
}

void WindowManager::leaveFullScreen()
{
    if (m_window)
        m_window->setWindowStates(m_window->windowStates() & ~Qt::WindowFullScreen);
}

bool WindowManager::isMaximized() const
{
    return m_window && m_window->windowStates().testFlag(Qt::WindowMaximized);
}

void WindowManager::unmaximize()
{
    if (m_window)
        m_window->setWindowStates(m_window->windowStates() & ~Qt::WindowMaximized);
}

bool WindowManager::isMinimized() const
{
    return m_window && m_window->windowStates().testFlag(Qt::WindowMinimized);
}

void WindowManager::restore()
{
    if (m_window)
        m_window->setWindowStates(m_window->windowStates() & ~Qt::WindowMinimized);
}

void WindowManager::setSize(QSize size)
{
    if (m_window)
        m_window->resize(size);
}

// A visible area at (0, 25) of 1440 by 875 and a window of 1000 by 700 give (220, 112), as the odd
// difference 175 halves to 87. A window wider than the area starts left of it: 1640 on 1440 gives
// x = -100.
QPoint WindowManager::centredPosition(const QRect &visibleArea, QSize windowSize)
{
    return {visibleArea.x() + (visibleArea.width() - windowSize.width()) / 2,
            visibleArea.y() + (visibleArea.height() - windowSize.height()) / 2};
}

void WindowManager::centre()
{
    if (!m_window)
        return;
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    // The pointer may lie on no screen; with no primary screen either, the window stays where it
    // is.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect visible = screen->availableGeometry();
    if (visible.isEmpty())
        visible = screen->geometry();
    // The size is read at this moment, so a resize has to come before centring.
    m_window->setPosition(centredPosition(visible, m_window->size()));
}

void WindowManager::setMinimumSize(QSize size)
{
    if (m_window)
        m_window->setMinimumSize(size);
}

void WindowManager::setTitle(const QString &title)
{
    if (m_window)
        m_window->setTitle(title);
}

QCoro::Task<> WindowManager::showAndFocus()
{
    if (!m_window)
        co_return;
    if (isMinimized())
        restore();
    m_window->show();
    m_window->raise();
    // Activation is only requested from the platform, so the task can finish before the window has
    // focus.
    m_window->requestActivate();
    co_return;
}

void WindowManager::minimize()
{
    if (m_window)
        m_window->showMinimized();
}

void WindowManager::maximize()
{
    if (m_window)
        m_window->showMaximized();
}

void WindowManager::close()
{
    if (m_window)
        m_window->close();
}

void WindowManager::startDrag()
{
    if (m_window)
        m_window->startSystemMove();
}

} // namespace halcyne
