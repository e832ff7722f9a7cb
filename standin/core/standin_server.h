#pragma once

// The stand-in cloud service: an HTTP server on loopback that answers in place of the
// real service, for the tests and for trying the app locally.
//
// Adding a module
//   A module answers one family of endpoints. Derive from `Module`, implement
//   `handle`: return a `Response` for a request you own, or std::nullopt to let the
//   next module try. Modules are tried in the order they were added; a request no
//   module answers gets 404 {"error": {"code": "not_found", ...}}.
//   To have the program (and `installStandardModules`) include your module, put it in
//   a subfolder of standin/ and, in that folder's CMakeLists.txt, add its sources to
//   standin_cloud_lib and call
//       standin_add_module(<header path relative to standin/> <factory function>)
//   where the factory is `std::unique_ptr<halcyne::standin::Module> f(FamilyStore &)`.
//   Then append `add_subdirectory(<folder>)` to standin/CMakeLists.txt.
//
// Threading and ownership
//   Everything runs on the thread that owns the server (the main thread in the
//   program and in the tests); nothing is locked. The server owns its modules and its
//   `FamilyStore`; modules keep a reference to the store and must not outlive the
//   server. Tests may read and change the store directly between requests.

#include "family_store.h"

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrlQuery>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QHttpServerResponder;

namespace halcyne::standin {

// The deepest nesting of arrays and objects taken in a request body: the app's own
// limit. Copying and printing a value recurse once per level, so a far deeper body
// would overflow the stack.
inline constexpr int kMaxBodyDepth = 128;

// One request as received. Header names are lower-cased; the body is the raw bytes.
struct Request {
    QByteArray method; // "GET", "POST", ...
    QString path;      // decoded path, without the query
    QByteArray rawPath; // the path exactly as sent (percent-encoding kept)
    QUrlQuery query;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    QString clientAddress; // the address the request came from

    // The first header of that (any-case) name, or an empty array.
    QByteArray header(const QByteArray &name) const;
    bool hasHeader(const QByteArray &name) const;
    // The body parsed as JSON; none when it is empty, not JSON, or nested deeper than
    // kMaxBodyDepth.
    std::optional<Json> json() const;
    // The value of "X-Olvane-Session", or empty.
    QString session() const { return QString::fromUtf8(header("x-olvane-session")); }
    // Splits the decoded path at "/" (no empty pieces).
    QStringList segments() const;
};

struct Response {
    int status = 200;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    static Response json(const Json &body, int status = 200);
    static Response error(int status, const QString &code, const QString &message);
    static Response noContent();
};

class Module {
public:
    virtual ~Module() = default;
    virtual std::optional<Response> handle(const Request &request) = 0;
    // Called on every module after a request has been answered (by whichever module),
    // for modules that react to what others did. Does nothing by default.
    virtual void observe(const Request &request, const Response &response)
    {
        (void)request;
        (void)response;
    }
};

class StandinServer : public QAbstractHttpServer {
    Q_OBJECT
public:
    explicit StandinServer(QObject *parent = nullptr);
    ~StandinServer() override;

    FamilyStore &store() { return m_store; }

    void addModule(std::unique_ptr<Module> module);
    // Puts a module before every other one (tests that want to answer a path their way).
    void prependModule(std::unique_ptr<Module> module);

    // Listens on 127.0.0.1 only; port 0 picks a free port. Returns the port, 0 on failure.
    quint16 listenLoopback(quint16 port = 0);
    quint16 port() const { return m_port; }
    // "http://127.0.0.1:<port>"
    QString baseUrl() const;

    const std::vector<Request> &requestLog() const { return m_log; }
    void clearRequestLog() { m_log.clear(); }

    // Tests: requests that `match` are held back, neither handled nor answered, until
    // releaseHeld(), so a test can act while a client waits for its reply. An empty
    // function holds nothing.
    void holdRequestsWhen(std::function<bool(const Request &)> match);
    int heldCount() const { return int(m_held.size()); }
    // Handles and answers every held request, oldest first.
    void releaseHeld();

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    Response dispatch(const Request &request);
    static void respond(QHttpServerResponder &responder, const Response &response);

    struct HeldRequest {
        Request request;
        std::unique_ptr<QHttpServerResponder> responder;
    };
    std::function<bool(const Request &)> m_hold;
    std::vector<HeldRequest> m_held;

    FamilyStore m_store;
    std::vector<std::unique_ptr<Module>> m_modules;
    std::vector<Request> m_log;
    quint16 m_port = 0;
};

// Adds every module of the stand-in (account, parent side and those of other folders)
// in their standard order.
void installStandardModules(StandinServer &server);

} // namespace halcyne::standin
