#pragma once

// The loading, error and content states of a page's data, and when to reload it.
// AsyncDataView.qml draws it; the page gives an AsyncDataSource (its controller) whose
// load() fetches the data.
//
//   class DevicesPageController : public AsyncDataSource {
//       QCoro::Task<QVariant> load() override { co_return co_await api.listDevices(); }
//   };
//   AsyncDataView { source: controller; content: Component { DevicesList {} } }
//   // the content item gets `value` (the loaded data) and `reload` (a function)
//
// Reloads: every 60 s, on app resume and on a page revisit only while the view is shown;
// on a family-data change always; on "Try again" and when the content asks. Loads may
// overlap: only the newest load may set what is shown (an older one ending late is
// dropped). A reload keeps the previous content or error until it completes.

#include "foundation/ui/ui_clock.h"

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace halcyne {

class AsyncDataSource : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A page's controller provides it")
public:
    using QObject::QObject;
    // Fetches the data; throws on failure (a ParentApiError's message is shown).
    virtual QCoro::Task<QVariant> load() = 0;
};

// A source over a function, for C++ callers and tests.
class FunctionDataSource : public AsyncDataSource {
    Q_OBJECT
public:
    explicit FunctionDataSource(std::function<QCoro::Task<QVariant>()> loader, QObject *parent = nullptr)
        : AsyncDataSource(parent), m_loader(std::move(loader))
    {
    }
    QCoro::Task<QVariant> load() override { return m_loader(); }

private:
    std::function<QCoro::Task<QVariant>()> m_loader;
};

class AsyncDataController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(halcyne::AsyncDataSource *source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
    Q_PROPERTY(QVariant value READ value NOTIFY displayChanged)
    Q_PROPERTY(bool hasValue READ hasValue NOTIFY displayChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY displayChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY displayChanged)
    Q_PROPERTY(bool showSkeleton READ showSkeleton NOTIFY displayChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)

public:
    static int reloadIntervalMs; // 60 000

    explicit AsyncDataController(QObject *parent = nullptr);
    ~AsyncDataController() override;

    AsyncDataSource *source() const { return m_source; }
    void setSource(AsyncDataSource *source);
    // Whether the view's page is the one shown (not a page kept alive behind another).
    bool shown() const { return m_shown; }
    void setShown(bool shown);

    QVariant value() const { return m_value; }
    bool hasValue() const { return !m_hasError && m_value.isValid() && !m_value.isNull(); }
    bool hasError() const { return m_hasError; }
    QString errorText() const { return m_errorText; }
    // No value yet and no failure.
    bool showSkeleton() const { return !m_hasError && !hasValue(); }
    bool loading() const { return m_running > 0; }
    int loadsStarted() const { return m_sequence; }

    // Starts a new load and makes it the current one.
    Q_INVOKABLE void reloadData();
    // reloadData, only while the view is shown.
    Q_INVOKABLE void reloadIfActive();
    // Pull-to-refresh: reloads and resolves when that load has ended (failure ignored).
    Q_INVOKABLE QCoro::QmlTask refresh();
    QCoro::Task<> refreshTask();

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void sourceChanged();
    void shownChanged();
    void displayChanged();
    void loadingChanged();
    void loadFinished(int sequence);

private:
    QCoro::Task<> runLoad(int sequence, QPointer<AsyncDataSource> source);

    QPointer<AsyncDataSource> m_source;
    bool m_shown = true;
    bool m_completed = false;
    bool m_started = false;
    QVariant m_value;
    bool m_hasError = false;
    QString m_errorText;
    int m_sequence = 0;
    int m_running = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    std::unique_ptr<UiTimer> m_timer;
};

} // namespace halcyne
