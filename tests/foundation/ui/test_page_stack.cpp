// The page stack in a real QML engine: pages show, cover, uncover and go as the app's
// navigator needs, and a page moving in or out takes no presses.

#include "foundation/startup/app_init.h"
#include "foundation/ui/page_stack.h"

#include "fast_animations.h"
#include "qml_warnings.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

using namespace halcyne;

namespace {

const char *const kScene = R"(
import QtQuick
import Halcyne
Item {
    property alias stack: stack
    property Component page: Rectangle {
        property string name
        property int presses: 0
        color: "steelblue"
        MouseArea { anchors.fill: parent; onPressed: parent.presses++ }
    }
    PageStack { id: stack; anchors.fill: parent }
}
)";

} // namespace

class TestPageStack : public QObject {
    Q_OBJECT

    std::unique_ptr<QQuickView> view;
    PageStack *stack() const { return view->rootObject()->property("stack").value<PageStack *>(); }
    QQmlComponent *page() const { return view->rootObject()->property("page").value<QQmlComponent *>(); }
    QQuickItem *make(const char *op, const QString &name) { return make(stack(), op, name); }
    QQuickItem *make(PageStack *on, const char *op, const QString &name)
    {
        QQuickItem *item = nullptr;
        const QVariantMap properties{{QStringLiteral("name"), name}};
        QMetaObject::invokeMethod(on, op, Q_RETURN_ARG(QQuickItem *, item), Q_ARG(QQmlComponent *, page()),
                                  Q_ARG(QVariantMap, properties));
        return item;
    }
    void settle() const { QTRY_VERIFY(!stack()->busy()); }

private slots:
    void initTestCase()
    {
        test::failOnWarnings();
        initApp();
        test::FastAnimations::install();
    }

    void init()
    {
        view = std::make_unique<QQuickView>();
        addAppImportPaths(*view->engine());
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->resize(400, 300);
        QQmlComponent scene(view->engine());
        scene.setData(kScene, QUrl(QStringLiteral("qrc:/page_stack_test.qml")));
        QVERIFY2(scene.isReady(), qPrintable(scene.errorString()));
        view->setContent(scene.url(), &scene, scene.create());
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    }

    void cleanup() { view.reset(); }

    // The first page shows at once; a pushed one moves in over it, which is then
    // hidden; a pop brings it back as it was and destroys the top one.
    void pagesCoverAndUncover()
    {
        QQuickItem *first = make("replaceAll", QStringLiteral("first"));
        QVERIFY(first);
        QVERIFY(!stack()->busy());
        QVERIFY(first->isVisible());
        QCOMPARE(first->opacity(), 1.0);
        QCOMPARE(first->size(), QSizeF(400, 300));

        QPointer<QQuickItem> second = make("push", QStringLiteral("second"));
        QVERIFY(stack()->busy());
        QCOMPARE(stack()->depth(), 2);
        QCOMPARE(stack()->currentItem(), second.data());
        settle();
        QCOMPARE(second->opacity(), 1.0);
        QCOMPARE(second->y(), 0.0);
        QVERIFY(!first->isVisible());

        // The window resized while covered: every page keeps the stack's size.
        view->resize(500, 320);
        QTRY_COMPARE(second->size(), QSizeF(500, 320));
        QCOMPARE(first->size(), QSizeF(500, 320));

        QMetaObject::invokeMethod(stack(), "pop");
        QVERIFY(first->isVisible());
        QVERIFY(stack()->busy());
        settle();
        QCOMPARE(first->opacity(), 1.0);
        QCOMPARE(stack()->depth(), 1);
        QTRY_VERIFY(!second);
        // The first page is not popped.
        QMetaObject::invokeMethod(stack(), "pop");
        QVERIFY(!stack()->busy());
        QCOMPARE(stack()->currentItem(), first);
    }

    // A replaced page goes once it has left; replacing all takes every page, the
    // covered ones at once. A request while a page moves finishes that move first.
    void replacedPagesGo()
    {
        QPointer<QQuickItem> first = make("replaceAll", QStringLiteral("first"));
        QPointer<QQuickItem> second = make("push", QStringLiteral("second"));
        QVERIFY(stack()->busy());
        QPointer<QQuickItem> third = make("replace", QStringLiteral("third"));
        QVERIFY(!first->isVisible()); // covered by the finished push
        QCOMPARE(second->opacity(), 1.0);
        QCOMPARE(stack()->depth(), 2);
        settle();
        QTRY_VERIFY(!second);
        QVERIFY(first && third);

        QPointer<QQuickItem> fourth = make("replaceAll", QStringLiteral("fourth"));
        QCOMPARE(stack()->depth(), 1);
        QCOMPARE(stack()->currentItem(), fourth.data());
        settle();
        QTRY_VERIFY(!first && !third);
        QVERIFY(fourth->isVisible());
        QCOMPARE(fourth->opacity(), 1.0);
    }

    // While a page moves in, a press reaches neither page; once it rests, it does.
    void movingPagesTakeNoPresses()
    {
        QQuickItem *first = make("replaceAll", QStringLiteral("first"));
        QQuickItem *second = make("push", QStringLiteral("second"));
        QVERIFY(stack()->busy());
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(200, 150));
        QCOMPARE(first->property("presses").toInt(), 0);
        QCOMPARE(second->property("presses").toInt(), 0);
        settle();
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(200, 150));
        QCOMPARE(second->property("presses").toInt(), 1);
    }

    // A stack not laid out yet (pages asked for while the window is being made) has no
    // room to move a page across: each takes its place at once, fully drawn.
    void anUnsizedStackPlacesPagesAtOnce()
    {
        PageStack unsized(view->rootObject());
        QQuickItem *first = make(&unsized, "replaceAll", QStringLiteral("first"));
        QQuickItem *second = make(&unsized, "push", QStringLiteral("second"));
        QVERIFY(!unsized.busy());
        QVERIFY(!first->isVisible());
        QVERIFY(second->isVisible());
        QCOMPARE(second->opacity(), 1.0);
        QCOMPARE(second->y(), 0.0);
    }
};

QTEST_MAIN(TestPageStack)
#include "test_page_stack.moc"
