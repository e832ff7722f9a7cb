#pragma once

#include "foundation/startup/app_root_controller.h"
#include "foundation/startup/window_manager.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QQuickView;

namespace halcyne {

// Reads "session" into the parent API client.
QCoro::Task<> loadStoredSession();
// Reads "theme" into appThemeMode ("light", "dark"; anything else follows the system).
QCoro::Task<> loadStoredThemeMode();
// The stored "mode", or none.
QCoro::Task<std::optional<QString>> loadStoredMode();
// Applies the window settings; the window is not shown yet.
QCoro::Task<> setUpMainWindow(WindowManager windowManager);
// Starts showing and focusing the window without waiting for it.
void showMainWindow(WindowManager windowManager);

// The start-up of the app in one window: restores what the app remembers, sets up
// the window and opens the root view. When the secure store cannot be read the
// window explains what failed and offers to try again.
class AppStartup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the start-up")
    Q_PROPERTY(QString failureTitle READ failureTitle NOTIFY failureChanged)
    Q_PROPERTY(QString failureDetail READ failureDetail NOTIFY failureChanged)
    Q_PROPERTY(bool retrying READ retrying NOTIFY retryingChanged)

public:
    static constexpr char kWindowTitle[] = "Olvane Halcyne";

    explicit AppStartup(QQuickView *view, QObject *parent = nullptr);

    // The whole start-up sequence. Never throws.
    QCoro::Task<> run();

    Q_INVOKABLE void retry();

    QString failureTitle() const { return m_failureTitle; }
    QString failureDetail() const { return m_failureDetail; }
    bool retrying() const { return m_retrying; }
    AppRootController *root() const { return m_root.data(); }

Q_SIGNALS:
    void failureChanged();
    void retryingChanged();
    // The root view (or the failure view) is in the window.
    void viewReady();

private:
    void warmUpAfterFirstFrame();
    // Starts loading a view's types in the background, so that building it later finds
    // them loaded.
    void preload(const QUrl &url);
    // Steps 3 to 5: true when the stored values were read.
    QCoro::Task<bool> restoreStoredValues();
    // Builds the root view, with no screen until the first one is chosen.
    void buildRoot();
    void showRoot();
    void showFailure();

    QPointer<QQuickView> m_view;
    std::optional<QString> m_mode;
    QString m_failureTitle;
    QString m_failureDetail;
    bool m_retrying = false;
    QPointer<AppRootController> m_root;
};

// The app's entry point as the host program starts it: runs the start-up in the
// host's window. The returned object lives as long as the window.
AppStartup *appMain(QQuickView *view);

} // namespace halcyne
