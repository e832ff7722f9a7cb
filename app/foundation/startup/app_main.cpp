#include "foundation/startup/app_main.h"

#include "foundation/cloud/parent_api_client.h"
#include "foundation/kit/brand_painters.h"
#include "foundation/kit/painted_texture_item.h"
#include "foundation/startup/app_init.h"
#include "foundation/startup/app_root_controller.h"
#include "foundation/state/app_notifiers.h"
#include "foundation/store/secure_store.h"
#include "foundation/ui/app_theme.h"

#include <QDebug>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickView>
#include <QScreen>
#include <QTimer>

namespace halcyne {

namespace {
const QSize kInitialSize(1280, 840);
const QSize kMinimumSize(420, 640);
const QUrl kRootView(QStringLiteral("qrc:/Halcyne/AppRoot.qml"));
const QUrl kFailureView(QStringLiteral("qrc:/Halcyne/StartupErrorView.qml"));
} // namespace

QCoro::Task<> loadStoredSession()
{
    auto session = co_await readSecureValue(QString::fromLatin1(kSessionKey));
    ParentApiClient::instance().setSession(std::move(session));
}

QCoro::Task<> loadStoredThemeMode()
{
    const auto theme = co_await readSecureValue(QString::fromLatin1(kThemeKey));
    AppNotifiers::instance().setAppThemeMode(themeModeFromText(theme.value_or(QString())));
}

QCoro::Task<std::optional<QString>> loadStoredMode()
{
    co_return co_await readSecureValue(QString::fromLatin1(kModeKey));
}

namespace {

// At start the three stored values are read together: each read is a round trip to the
// keyring, and the first also pays for starting its client.
struct StoredValues {
    std::optional<QString> session;
    std::optional<QString> theme;
    std::optional<QString> mode;
};

QCoro::Task<StoredValues> readStoredValues()
{
    auto session = readSecureValue(QString::fromLatin1(kSessionKey));
    auto theme = readSecureValue(QString::fromLatin1(kThemeKey));
    auto mode = readSecureValue(QString::fromLatin1(kModeKey));
    // Every read is awaited before a failure is passed on, so none is left running.
    StoredValues values;
    std::exception_ptr failure;
    try {
        values.session = co_await std::move(session);
    } catch (...) {
        failure = std::current_exception();
    }
    try {
        values.theme = co_await std::move(theme);
    } catch (...) {
        if (!failure)
            failure = std::current_exception();
    }
    try {
        values.mode = co_await std::move(mode);
    } catch (...) {
        if (!failure)
            failure = std::current_exception();
    }
    if (failure)
        std::rethrow_exception(failure);
    co_return values;
}

} // namespace

QCoro::Task<> setUpMainWindow(WindowManager wm)
{
    co_await wm.waitUntilReadyToShow();
    wm.setTitleBarHidden();
    if (wm.isFullScreen())
        wm.leaveFullScreen();
    if (wm.isMaximized())
        wm.unmaximize();
    if (wm.isMinimized())
        wm.restore();
    wm.setSize(kInitialSize);
    wm.centre();
    wm.setMinimumSize(kMinimumSize);
    wm.setTitle(QString::fromLatin1(AppStartup::kWindowTitle));
}

void showMainWindow(WindowManager wm)
{
    [](WindowManager w) -> QCoro::Task<> {
        try {
            co_await w.showAndFocus();
        } catch (const std::exception &e) {
            qWarning() << "Halcyne could not show the window:" << e.what();
        }
    }(wm);
}

AppStartup::AppStartup(QQuickView *view, QObject *parent) : QObject(parent), m_view(view)
{
    // The engine loads the frame's types on its loader thread from now on.
    preload(kRootView);
}

// The start-up object goes with its window, which may close while a read of the store
// is pending: every continuation checks `self` before touching a member.
QCoro::Task<bool> AppStartup::restoreStoredValues()
{
    QPointer<AppStartup> self(this);
    try {
        ParentApiClient::instance();
        StoredValues values = co_await readStoredValues();
        if (!self)
            co_return false;
        ParentApiClient::instance().setSession(std::move(values.session));
        AppNotifiers::instance().setAppThemeMode(themeModeFromText(values.theme.value_or(QString())));
        m_mode = std::move(values.mode);
        co_return true;
    } catch (const SecureStoreError &e) {
        if (!self)
            co_return false;
        m_failureTitle = QStringLiteral("Olvane Halcyne can't open its secure storage");
        m_failureDetail = QStringLiteral(
                              "Your sign-in and settings are kept in the system keyring, which "
                              "did not answer: %1\n\nUnlock the keyring (or sign in to your "
                              "desktop session again), then try again.")
                              .arg(e.message());
        qWarning() << "Halcyne start-up could not read the secure store:" << e.message();
        Q_EMIT failureChanged();
        co_return false;
    }
}

QCoro::Task<> AppStartup::run()
{
    QPointer<AppStartup> self(this);
    try {
        initApp();
        // Neither the window nor the app's frame depends on what is stored: both are made
        // while the keyring answers. The window is shown once its first screen is in.
        co_await setUpMainWindow(WindowManager(m_view));
        if (!self || !m_view)
            co_return;
        buildRoot();
        const bool restored = co_await restoreStoredValues();
        if (!self || !m_view)
            co_return;
        if (restored) {
            // The first page's backdrop, the largest picture of the first frame, is painted
            // on a worker in the stored brightness while the page is built.
            const QScreen *screen = m_view->screen();
            kit::prepaintBrandBackdrop(kInitialSize, screen ? screen->devicePixelRatio() : qApp->devicePixelRatio(),
                                       AppTheme::instance().dark());
            showRoot();
        } else {
            showFailure();
        }
        showMainWindow(WindowManager(m_view));
    } catch (const std::exception &e) {
        qWarning() << "Halcyne start-up failed:" << e.what();
    }
}

void AppStartup::retry()
{
    if (m_retrying)
        return;
    m_retrying = true;
    Q_EMIT retryingChanged();
    [](QPointer<AppStartup> self) -> QCoro::Task<> {
        try {
            const bool restored = co_await self->restoreStoredValues();
            if (!self)
                co_return;
            self->m_retrying = false;
            Q_EMIT self->retryingChanged();
            if (restored && self->m_view)
                self->showRoot();
        } catch (const std::exception &e) {
            qWarning() << "Halcyne start-up retry failed:" << e.what();
        }
    }(this);
}

void AppStartup::preload(const QUrl &url)
{
    if (!m_view)
        return;
    // Kept until the root view is in: the engine keeps a loaded type only while it is used.
    auto *component = new QQmlComponent(m_view->engine(), url, QQmlComponent::Asynchronous, this);
    connect(this, &AppStartup::viewReady, component, &QObject::deleteLater);
}

void AppStartup::buildRoot()
{
    if (m_root)
        m_root->deleteLater();
    m_root = new AppRootController(this);
    m_view->setInitialProperties({{QStringLiteral("controller"), QVariant::fromValue(m_root.data())}});
    m_view->setSource(kRootView);
    if (m_view->status() == QQuickView::Error)
        qWarning() << "Halcyne root view failed to load:" << m_view->errors();
}

void AppStartup::showRoot()
{
    // After a failed read the failure view stands where the root view was.
    if (!m_root || m_view->source() != kRootView)
        buildRoot();
    m_root->choose(m_mode, ParentApiClient::instance().hasSession());
    // The first screen is built and in place: its pictures start painting now, while the
    // window is shown, not at the polish just before the first frame.
    kit::PaintedTextureItem::startWaitingFirstPictures();
    warmUpAfterFirstFrame();
    Q_EMIT viewReady();
}

void AppStartup::warmUpAfterFirstFrame()
{
    // The frame is swapped on the render thread: the warm-up runs on this one, queued.
    auto *once = new QObject(this);
    connect(m_view, &QQuickWindow::frameSwapped, once, [this, once] {
        delete once;
        if (!m_view)
            return;
        // Compiled once, these stay in the engine's cache for the navigator's hosts.
        for (const char *host : {"DialogRouteHost", "SheetRouteHost", "ProgressOverlayRoute", "MenuRouteHost"}) {
            const QUrl url(QStringLiteral("qrc:/Halcyne/%1.qml").arg(QLatin1String(host)));
            new QQmlComponent(m_view->engine(), url, QQmlComponent::Asynchronous, this);
        }
    }, Qt::QueuedConnection);
}

void AppStartup::showFailure()
{
    m_view->setInitialProperties({{QStringLiteral("startup"), QVariant::fromValue(this)}});
    m_view->setSource(kFailureView);
    if (m_view->status() == QQuickView::Error)
        qWarning() << "Halcyne start-up view failed to load:" << m_view->errors();
    Q_EMIT viewReady();
}

AppStartup *appMain(QQuickView *view)
{
    initApp();
    addAppImportPaths(*view->engine());
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    auto *startup = new AppStartup(view, view);
    // Runs from the event loop, as the engine runs the app's entry point.
    QTimer::singleShot(0, startup, [startup] { startup->run(); });
    return startup;
}

} // namespace halcyne
