#pragma once

// Shared pieces of the parent pages' tests: the stand-in cloud on loopback with the
// demo family, the signed-in parent client, the app frame in a real QML engine, and
// ways to find, reveal and click the pages' items the way a person would.

#include "core/standin_server.h"
#include "foundation/cloud/parent_api_client.h"
#include "foundation/startup/app_init.h"
#include "foundation/state/app_notifiers.h"
#include "foundation/store/memory_secure_store.h"
#include "foundation/store/secure_store.h"
#include "foundation/ui/app_navigator.h"
#include "foundation/ui/app_theme.h"
#include "foundation/ui/presenters.h"

#include "await_task.h"
#include "fast_animations.h"
#include "child_device.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTcpServer>
#include <QTest>

#include <memory>

namespace halcyne::test {

inline constexpr char kParentEmail[] = "sam@example.com";
inline constexpr char kParentPassword[] = "pw-123456";

// Every item under `root` (visual children) whose objectName is `name`.
inline QList<QQuickItem *> itemsNamed(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> out;
    if (!root)
        return out;
    if (root->objectName() == name)
        out.append(root);
    for (QQuickItem *child : root->childItems())
        out.append(itemsNamed(child, name));
    return out;
}

// The first visible one (a delegate being replaced may linger hidden), else the first.
inline QQuickItem *itemNamed(QQuickItem *root, const QString &name)
{
    const auto all = itemsNamed(root, name);
    for (QQuickItem *item : all)
        if (item->isVisible())
            return item;
    return all.isEmpty() ? nullptr : all.first();
}

// A port nothing listens on: requests there fail at once as "offline".
inline QString deadBaseUrl()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

class PagesFixture {
public:
    MemorySecureStore *store = nullptr;
    std::unique_ptr<standin::StandinServer> server;
    std::unique_ptr<QQuickView> view;
    QString familyId;
    QString accountId;

    static void initOnce()
    {
        initApp();
        AppTheme::instance().setReduceMotion(true);
        AppTheme::instance().setSwitchDuration(0);
    }

    void start()
    {
        auto memory = std::make_unique<MemorySecureStore>();
        store = memory.get();
        installSecureStore(std::move(memory));
        ToastQueue::instance().clear();
        server = std::make_unique<standin::StandinServer>();
        standin::installStandardModules(*server);
        QVERIFY(server->listenLoopback() != 0);
        ParentApiClient::instance().setBaseUrlForTesting(server->baseUrl());
        ParentApiClient::instance().setSession(std::nullopt);
        AppNotifiers::instance().setParentProfile(QVariant());
    }

    void signInDemoFamily()
    {
        standin::Account &parent = server->store().seedDemoFamily(QString::fromLatin1(kParentEmail),
                                                                  QString::fromLatin1(kParentPassword));
        familyId = parent.familyId;
        accountId = parent.id;
        await(ParentApiClient::instance().signIn(QString::fromLatin1(kParentEmail), QString::fromLatin1(kParentPassword)));
        await(writeSecureValue(QString::fromLatin1(kModeKey), QStringLiteral("parent")));
        QVERIFY(ParentApiClient::instance().hasSession());
    }

    QString childId(const QString &name)
    {
        for (standin::Child *child : server->store().children(familyId))
            if (child->name == name)
                return child->id;
        return {};
    }

    // The app frame with `page` (a file of the app's module) as its only page.
    void openPage(const QString &page, QSize size = QSize(1280, 900))
    {
        FastAnimations::install();
        view = std::make_unique<QQuickView>();
        addAppImportPaths(*view->engine());
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->resize(size);
        view->setSource(QUrl(QStringLiteral("qrc:/Halcyne/AppFrame.qml")));
        QVERIFY2(view->status() == QQuickView::Ready, qPrintable(view->errors().value(0).toString()));
        view->show();
        QVERIFY(AppNavigator::root());
        AppNavigator::root()->replaceAll(QUrl(QStringLiteral("qrc:/Halcyne/") + page));
        QCoreApplication::processEvents();
    }

    // A scene file of the tests' own folder as the window's root, without the app frame.
    void openScene(const QString &file, const QVariantMap &properties, QSize size = QSize(1280, 900))
    {
        FastAnimations::install();
        view = std::make_unique<QQuickView>();
        addAppImportPaths(*view->engine());
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->resize(size);
        view->setInitialProperties(properties);
        view->setSource(QUrl::fromLocalFile(QStringLiteral(HALCYNE_PAGES_TEST_DIR "/") + file));
        QVERIFY2(view->status() == QQuickView::Ready, qPrintable(view->errors().value(0).toString()));
        view->show();
        QCoreApplication::processEvents();
    }

    void stop()
    {
        view.reset();
        QCoreApplication::processEvents();
        server.reset();
    }

    QQuickItem *root() const { return view ? view->rootObject() : nullptr; }
    QQuickItem *find(const QString &name) const { return itemNamed(root(), name); }
    QQuickItem *findIn(QQuickItem *under, const QString &name) const { return itemNamed(under, name); }

    // Scrolls the nearest Flickable above the item so that the item is on screen.
    void reveal(QQuickItem *item)
    {
        for (QQuickItem *p = item->parentItem(); p; p = p->parentItem()) {
            if (!p->inherits("QQuickFlickable"))
                continue;
            auto *content = p->property("contentItem").value<QQuickItem *>();
            const qreal y = item->mapToItem(content, QPointF(0, 0)).y();
            const qreal most = std::max<qreal>(0, p->property("contentHeight").toReal() - p->height());
            p->setProperty("contentY", std::clamp<qreal>(y - p->height() / 3, 0, most));
            QCoreApplication::processEvents();
            return;
        }
    }

    void click(QQuickItem *item)
    {
        QVERIFY(item);
        // Sheets and dialogs slide in: wait until the item rests inside the window.
        QPointF centre;
        QPointF last(-1, -1);
        const bool settled = halcyne::test::waitFor([&] {
            reveal(item);
            centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
            const bool still = centre == last;
            last = centre;
            return still && QRectF(QPointF(0, 0), view->size()).contains(centre);
        }, 3000);
        QVERIFY2(settled, qPrintable(QStringLiteral("%1 is not on screen").arg(item->objectName())));
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, centre.toPoint());
    }

    void typeInto(QQuickItem *field, const QString &text)
    {
        QVERIFY(field);
        field->forceActiveFocus();
        for (const QChar c : text)
            QTest::keyClick(view.get(), c.toLatin1());
    }

    // The requests sent to a path, in order.
    QList<standin::Request> requestsTo(const QString &path, const QByteArray &method = "POST") const
    {
        QList<standin::Request> out;
        for (const auto &r : server->requestLog())
            if (r.path == path && r.method == method)
                out.append(r);
        return out;
    }

    // A device of `child`, registered through a pairing code.
    std::unique_ptr<ChildDevice> childDevice(const QString &child)
    {
        return std::make_unique<ChildDevice>(*server, familyId, childId(child));
    }
};

} // namespace halcyne::test
