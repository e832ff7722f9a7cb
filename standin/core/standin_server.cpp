#include "standin_server.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QMetaEnum>
#include <QTcpSocket>

namespace halcyne::standin {

QByteArray Request::header(const QByteArray &name) const
{
    const QByteArray wanted = name.toLower();
    for (const auto &[key, value] : headers)
        if (key == wanted)
            return value;
    return {};
}

bool Request::hasHeader(const QByteArray &name) const
{
    const QByteArray wanted = name.toLower();
    for (const auto &header : headers)
        if (header.first == wanted)
            return true;
    return false;
}

std::optional<Json> Request::json() const
{
    if (body.isEmpty())
        return std::nullopt;
    // The parser is iterative; the callback sees each container open with the number of
    // containers around it, and from the first one too deep on nothing is kept.
    bool tooDeep = false;
    const auto limitDepth = [&tooDeep](int depth, Json::parse_event_t event, Json &) {
        if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start)
            && depth >= kMaxBodyDepth)
            tooDeep = true;
        return !tooDeep;
    };
    Json parsed = Json::parse(body.constBegin(), body.constEnd(), limitDepth, false);
    if (tooDeep || parsed.is_discarded())
        return std::nullopt;
    return parsed;
}

QStringList Request::segments() const
{
    return path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

Response Response::json(const Json &body, int status)
{
    Response response;
    response.status = status;
    response.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
    response.body = QByteArray::fromStdString(body.dump());
    return response;
}

Response Response::error(int status, const QString &code, const QString &message)
{
    return json(Json{{"error", {{"code", toJson(code)}, {"message", toJson(message)}}}}, status);
}

Response Response::noContent()
{
    Response response;
    response.status = 204;
    return response;
}

StandinServer::StandinServer(QObject *parent) : QAbstractHttpServer(parent) {}

StandinServer::~StandinServer() = default;

void StandinServer::holdRequestsWhen(std::function<bool(const Request &)> match)
{
    m_hold = std::move(match);
}

void StandinServer::releaseHeld()
{
    std::vector<HeldRequest> held = std::move(m_held);
    m_held.clear();
    for (HeldRequest &entry : held)
        respond(*entry.responder, dispatch(entry.request));
}

void StandinServer::respond(QHttpServerResponder &responder, const Response &response)
{
    responder.writeStatusLine(QHttpServerResponder::StatusCode(response.status));
    for (const auto &[key, value] : response.headers)
        responder.writeHeader(key, value);
    responder.writeHeader("Content-Length", QByteArray::number(response.body.size()));
    responder.writeBody(response.body);
}

void StandinServer::addModule(std::unique_ptr<Module> module)
{
    m_modules.push_back(std::move(module));
}

void StandinServer::prependModule(std::unique_ptr<Module> module)
{
    m_modules.insert(m_modules.begin(), std::move(module));
}

quint16 StandinServer::listenLoopback(quint16 port)
{
    m_port = listen(QHostAddress::LocalHost, port);
    return m_port;
}

QString StandinServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

Response StandinServer::dispatch(const Request &request)
{
    Response response = Response::error(404, QStringLiteral("not_found"), QStringLiteral("Not found."));
    for (const auto &module : m_modules) {
        try {
            if (auto answer = module->handle(request)) {
                response = std::move(*answer);
                break;
            }
        } catch (const std::exception &e) {
            qWarning("stand-in: module failed on %s %s: %s", request.method.constData(),
                     qPrintable(request.path), e.what());
            response = Response::error(500, QStringLiteral("server_error"),
                                       QStringLiteral("Something went wrong on our side."));
            break;
        }
    }
    for (const auto &module : m_modules) {
        try {
            module->observe(request, response);
        } catch (const std::exception &e) {
            qWarning("stand-in: observer failed on %s %s: %s", request.method.constData(),
                     qPrintable(request.path), e.what());
        }
    }
    return response;
}

bool StandinServer::handleRequest(const QHttpServerRequest &httpRequest, QTcpSocket *socket)
{
    Request request;
    const auto methodEnum = QMetaEnum::fromType<QHttpServerRequest::Method>();
    request.method = QByteArray(methodEnum.valueToKey(int(httpRequest.method()))).toUpper();
    const QUrl url = httpRequest.url();
    request.path = url.path(QUrl::FullyDecoded);
    request.rawPath = url.path(QUrl::FullyEncoded).toUtf8();
    request.query = httpRequest.query();
    for (const auto &[key, value] : httpRequest.headers())
        request.headers.append(qMakePair(key.toLower(), value));
    request.body = httpRequest.body();
    request.clientAddress = httpRequest.remoteAddress().toString();
    m_log.push_back(request);

    if (m_hold && m_hold(request)) {
        m_held.push_back({request, std::make_unique<QHttpServerResponder>(makeResponder(httpRequest, socket))});
        return true;
    }
    auto responder = makeResponder(httpRequest, socket);
    respond(responder, dispatch(request));
    return true;
}

void StandinServer::missingHandler(const QHttpServerRequest &, QTcpSocket *) {}

} // namespace halcyne::standin
