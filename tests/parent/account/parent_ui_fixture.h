#pragma once

// The app in a real window over the in-process stand-in cloud and an in-memory secure
// store, driven the way a person would: taps on the screens' controls and typing into
// their fields.

#include "foundation/cloud/parent_api_client.h"
#include "foundation/startup/app_main.h"
#include "foundation/store/memory_secure_store.h"
#include "foundation/ui/app_navigator.h"
#include "foundation/ui/presenters.h"

#include "account/account_module.h"
#include "core/standin_server.h"
#include "fast_animations.h"

#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace halcyne::test {

class ParentUi {
public:
    standin::StandinServer server;
    MemorySecureStore *store = nullptr;
    std::unique_ptr<QQuickView> view;

    bool startServer()
    {
        standin::installStandardModules(server);
        if (!server.listenLoopback())
            return false;
        ParentApiClient::instance().setBaseUrlForTesting(server.baseUrl());
        return true;
    }

    // A fresh device: nothing stored, no session in memory, no window.
    void freshDevice()
    {
        view.reset();
        auto owned = std::make_unique<MemorySecureStore>();
        store = owned.get();
        installSecureStore(std::move(owned));
        ParentApiClient::instance().setSession(std::nullopt);
        ToastQueue::instance().clear();
        server.clearRequestLog();
    }

    // Starts the app in a new window over the current store, as a restart would: the
    // session in memory is forgotten first.
    bool startApp(QSize size = QSize(1280, 1000))
    {
        FastAnimations::install();
        view.reset();
        ParentApiClient::instance().setSession(std::nullopt);
        view = std::make_unique<QQuickView>();
        AppStartup *startup = appMain(view.get());
        QSignalSpy ready(startup, &AppStartup::viewReady);
        if (!ready.wait(5000) || !QTest::qWaitForWindowExposed(view.get()))
            return false;
        // The start-up sizes the window as it shows it; resize once that has settled.
        if (!halcyne::test::waitFor([&] { return view->rootObject() && view->rootObject()->width() == 1280; }))
            return false;
        view->resize(size);
        return halcyne::test::waitFor([&] { return view->rootObject()->size() == QSizeF(size); });
    }

    AppNavigator *navigator() const { return AppNavigator::root(); }

    // The screen on top of the page stack, once its entrance has finished.
    QQuickItem *topScreen() const
    {
        AppNavigator *nav = navigator();
        if (!nav || !pagesSettled())
            return nullptr;
        return nav->itemOf(nav->topRouteId());
    }
    QString topScreenName() const
    {
        QQuickItem *screen = topScreen();
        return screen ? screen->objectName() : QString();
    }
    bool pagesSettled() const
    {
        auto *stack = view ? view->rootObject()->findChild<QQuickItem *>(QStringLiteral("pageStack")) : nullptr;
        return stack && !stack->property("busy").toBool();
    }

    // A control of the top screen by its objectName.
    QQuickItem *control(const QString &name) const
    {
        QQuickItem *screen = topScreen();
        return screen ? screen->findChild<QQuickItem *>(name) : nullptr;
    }
    template <typename T>
    T *controllerOf(QQuickItem *screen) const
    {
        return screen ? screen->findChild<T *>() : nullptr;
    }

    // A tap in the middle of a visible control.
    void tap(QQuickItem *item)
    {
        QVERIFY(item);
        QVERIFY(item->isVisible());
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QVERIFY2(QRectF(QPointF(0, 0), QSizeF(view->size())).contains(centre), "the control is outside the window");
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, centre.toPoint());
    }
    void tap(const QString &name)
    {
        QTRY_VERIFY2(control(name), qPrintable(QStringLiteral("no control ") + name));
        tap(control(name));
    }

    // Typing into a field of the top screen replaces its text.
    void type(const QString &field, const QString &text)
    {
        QTRY_VERIFY2(control(field), qPrintable(QStringLiteral("no field ") + field));
        QVERIFY(control(field)->setProperty("text", text));
    }
    QString textOf(const QString &name) const
    {
        QQuickItem *item = control(name);
        return item ? item->property("text").toString() : QStringLiteral("<none>");
    }
    // The error line's message on the top screen, or empty when none is shown.
    QString formError() const
    {
        QQuickItem *line = control(QStringLiteral("formError"));
        return line && line->isVisible() ? line->property("message").toString() : QString();
    }

    // How many requests to that path the stand-in has answered.
    int requestsTo(const QString &path) const
    {
        int n = 0;
        for (const auto &r : server.requestLog())
            n += r.path == path ? 1 : 0;
        return n;
    }
    // The JSON body of the last request to that path.
    standin::Json lastBodyTo(const QString &path) const
    {
        for (auto it = server.requestLog().rbegin(); it != server.requestLog().rend(); ++it) {
            if (it->path == path)
                return it->json().value_or(standin::Json());
        }
        return {};
    }

    std::optional<QString> stored(const char *key) const
    {
        const auto it = store->values.constFind(QString::fromLatin1(key));
        return it == store->values.constEnd() ? std::nullopt : std::optional<QString>(*it);
    }
};

} // namespace halcyne::test
