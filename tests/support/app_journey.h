#pragma once

// A journey through the app's screens as a person takes it: the app started as the
// program starts it (appMain in a QQuickView), against the stand-in cloud on
// loopback, with a memory store that records every write. Screens are found by their
// objectName and driven through their buttons.
//
// Header-only; a test using it links App and standin_cloud_lib.

#include "core/standin_server.h"
#include "fast_animations.h"
#include "foundation/cloud/parent_api_client.h"
#include "foundation/startup/app_main.h"
#include "foundation/store/memory_secure_store.h"
#include "foundation/ui/app_navigator.h"

#include <QQuickItem>
#include <QQuickView>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// Runs a helper that verifies; stops the test when it failed.
#define STEP(call) \
    do { \
        call; \
        if (QTest::currentTestFailed()) \
            return; \
    } while (false)

namespace halcyne::test {

// A memory store that keeps a log of every write (deletions included).
class RecordingStore : public MemorySecureStore {
public:
    struct Write {
        QString key;
        std::optional<QString> value;
    };
    QList<Write> log;

    QCoro::Task<> write(QString key, std::optional<QString> value) override
    {
        log.append({key, value});
        co_await MemorySecureStore::write(std::move(key), std::move(value));
    }

    // Whether any write used this key, or wrote a value holding `text`.
    bool everWrote(const QString &keyOrText) const
    {
        for (const Write &w : log) {
            if (w.key == keyOrText || (w.value && !keyOrText.isEmpty() && w.value->contains(keyOrText)))
                return true;
        }
        return false;
    }
};

class AppJourney {
public:
    std::unique_ptr<standin::StandinServer> server;
    RecordingStore *store = nullptr;
    std::unique_ptr<QQuickView> view;

    // A fresh stand-in with every module, the app's cloud client pointed at it, and an
    // empty recording store.
    void startServer()
    {
        server = std::make_unique<standin::StandinServer>();
        standin::installStandardModules(*server);
        QVERIFY(server->listenLoopback());
        ParentApiClient::instance().setBaseUrlForTesting(server->baseUrl());
        ParentApiClient::instance().setSession(std::nullopt);
        auto owned = std::make_unique<RecordingStore>();
        store = owned.get();
        installSecureStore(std::move(owned));
    }

    // Starts (or restarts) the app in a new window; true when its first screen is up.
    bool startApp(QSize size = QSize(1280, 840))
    {
        FastAnimations::install();
        view.reset();
        view = std::make_unique<QQuickView>();
        view->resize(size);
        AppStartup *startup = appMain(view.get());
        QSignalSpy ready(startup, &AppStartup::viewReady);
        if (!ready.wait(10000))
            return false;
        view->resize(size);
        return view->rootObject() != nullptr;
    }

    void stop()
    {
        view.reset();
        server.reset();
    }

    // Signs the app in as the account (stores the session, as a sign-in would).
    void signInApp(const QString &accountId)
    {
        const QString token = server->store().createSession(accountId);
        ParentApiClient::instance().setSession(token);
        store->values.insert(QStringLiteral("session"), token);
    }

    // Every object of that objectName (and type) in the window, through both the
    // object tree and the item tree (delegates of views and repeaters live only in the
    // latter). An empty name matches every object of the type.
    template <typename T = QObject>
    QList<T *> all(const QString &objectName = {}) const
    {
        QList<T *> found;
        if (view && view->rootObject())
            collect(view->rootObject(), objectName, found);
        return found;
    }
    // Every shown item of that objectName (hidden copies are skipped).
    QList<QQuickItem *> allShown(const QString &objectName) const
    {
        QList<QQuickItem *> shownItems;
        for (QQuickItem *candidate : all<QQuickItem>(objectName))
            if (effectivelyVisible(candidate))
                shownItems.append(candidate);
        return shownItems;
    }
    QQuickItem *item(const QString &objectName) const
    {
        const auto found = all<QQuickItem>(objectName);
        return found.isEmpty() ? nullptr : found.first();
    }
    template <typename T>
    T *object(const QString &objectName = {}) const
    {
        const auto found = all<T>(objectName);
        return found.isEmpty() ? nullptr : found.first();
    }
    // A shown item of that objectName (hidden copies of kept pages are skipped).
    QQuickItem *shown(const QString &objectName) const
    {
        for (QQuickItem *candidate : all<QQuickItem>(objectName)) {
            if (effectivelyVisible(candidate))
                return candidate;
        }
        return nullptr;
    }
    // The texts of the shown items of that objectName, in tree order.
    QStringList shownTexts(const QString &objectName) const
    {
        QStringList texts;
        for (QQuickItem *candidate : all<QQuickItem>(objectName)) {
            if (effectivelyVisible(candidate))
                texts.append(candidate->property("text").toString());
        }
        return texts;
    }

    // Taps a kit button (PrimaryButton's activate()) or an enabled Controls button.
    static bool press(QObject *button)
    {
        if (!button)
            return false;
        if (button->metaObject()->indexOfMethod("activate()") >= 0)
            return QMetaObject::invokeMethod(button, "activate");
        // A Controls button: what a click ends in is its clicked() signal.
        if (button->metaObject()->indexOfSignal("clicked()") >= 0 && button->property("enabled").toBool())
            return QMetaObject::invokeMethod(button, "clicked");
        return false;
    }

    // Whether no page transition is running (the navigator's page stack is not busy).
    bool pagesSettled() const
    {
        for (QObject *o : all<QObject>()) {
            if (o->inherits("halcyne::PageStack") && o->property("busy").toBool())
                return false;
        }
        return true;
    }

    // Types text into the focused item, one key at a time.
    void type(const QString &text) const
    {
        for (const QChar c : text)
            QTest::keyClick(view.get(), c.toLatin1());
    }

    // Clicks the middle of an item with the mouse.
    void click(QQuickItem *target) const
    {
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, centre.toPoint());
    }

    static AppNavigator *navigator() { return AppNavigator::root(); }

private:
    template <typename T>
    static void collect(QObject *object, const QString &objectName, QList<T *> &found)
    {
        QSet<QObject *> seen;
        QList<QObject *> queue{object};
        while (!queue.isEmpty()) {
            QObject *o = queue.takeFirst();
            if (seen.contains(o))
                continue;
            seen.insert(o);
            if (auto *typed = qobject_cast<T *>(o); typed && (objectName.isEmpty() || o->objectName() == objectName))
                found.append(typed);
            queue.append(o->children());
            if (auto *item = qobject_cast<QQuickItem *>(o)) {
                for (QQuickItem *child : item->childItems())
                    queue.append(child);
            }
        }
    }

    static bool effectivelyVisible(const QQuickItem *item)
    {
        for (const QQuickItem *i = item; i; i = i->parentItem()) {
            if (!i->isVisible() || i->opacity() == 0)
                return false;
        }
        return true;
    }
};

} // namespace halcyne::test
