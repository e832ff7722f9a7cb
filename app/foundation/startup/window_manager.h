#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QSize>
#include <QWindow>

namespace halcyne {

// The desktop window manager as the app uses it: size, position, title bar style,
// minimise, maximise, close and drag, over QWindow and QScreen.
class WindowManager {
public:
    explicit WindowManager(QWindow *window) : m_window(window) {}

    QWindow *window() const { return m_window; }

    // Resolves once the platform window exists and can be shown.
    QCoro::Task<> waitUntilReadyToShow();

    // Hidden title bar without the platform's buttons: the app draws its own.
    void setTitleBarHidden();
    bool isFullScreen() const;
    void leaveFullScreen();
    bool isMaximized() const;
    void unmaximize();
    bool isMinimized() const;
    void restore();
    void setSize(QSize size);
    // Centres the window on the display under the mouse pointer (or the primary one).
    void centre();
    void setMinimumSize(QSize size);
    void setTitle(const QString &title);
    // Shows the window as the active window (restoring it first) and focuses it.
    QCoro::Task<> showAndFocus();

    void minimize();
    void maximize();
    void close();
    // Starts a system move of the window (dragging by the app's own title bar).
    void startDrag();

    // Where a window of windowSize goes on a display: the visible origin plus half the
    // difference of the visible size and the window size, on each axis.
    static QPoint centredPosition(const QRect &visibleArea, QSize windowSize);

private:
    QPointer<QWindow> m_window;
};

} // namespace halcyne
