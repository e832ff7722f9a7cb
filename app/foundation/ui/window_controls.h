#pragma once

// What the app's own window chrome needs: the title bar's buttons and drag areas
// (WindowControls over the window manager) and the rule that hides the frame's title
// bar while a screen with its own title area is the only page.

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

namespace halcyne {

// True exactly when some view draws its own title area and fewer than 2 pages are open.
bool shouldHideTitleBar(int ownTitleBarCount, int openPageRouteCount);

class WindowControls : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickWindow *window READ window WRITE setWindow NOTIFY windowChanged)
    Q_PROPERTY(bool maximized READ maximized NOTIFY maximizedChanged)
    Q_PROPERTY(QString maximizeTooltip READ maximizeTooltip NOTIFY maximizedChanged)
    Q_PROPERTY(bool hideTitleBar READ hideTitleBar NOTIFY hideTitleBarChanged)

public:
    explicit WindowControls(QObject *parent = nullptr);

    QQuickWindow *window() const { return m_window; }
    void setWindow(QQuickWindow *window);
    bool maximized() const { return m_maximized; }
    QString maximizeTooltip() const
    {
        return m_maximized ? QStringLiteral("Restore") : QStringLiteral("Maximise");
    }
    // shouldHideTitleBar of the app-wide counters.
    bool hideTitleBar() const;

    Q_INVOKABLE void minimize();
    Q_INVOKABLE void toggleMaximize();
    Q_INVOKABLE void close();
    Q_INVOKABLE void startDrag();

Q_SIGNALS:
    void windowChanged();
    void maximizedChanged();
    void hideTitleBarChanged();

private:
    void setMaximized(bool on);
    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_stateConnection;
    bool m_maximized = false;
};

// Counts its view in AppNotifiers.ownTitleBarCount: +1 after the event in which it was
// created, -1 after the one in which it went away.
class OwnTitleBarRegistration : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
public:
    explicit OwnTitleBarRegistration(QObject *parent = nullptr) : QObject(parent) {}
    ~OwnTitleBarRegistration() override;
    void classBegin() override {}
    void componentComplete() override;

private:
    std::shared_ptr<bool> m_counted = std::make_shared<bool>(false);
};

} // namespace halcyne
