/*
 * Runs an HTTP server on loopback that stands in for the local service in tests. The constructor
 * writes the token file and the starting status; a test then calls listenLoopback() and reads
 * address(), which needs the port stored there. Incoming requests go through handleRequest(),
 * which records the request, looks for a scripted reply under method and path, and otherwise asks
 * defaultReply(). Scripts, status and recorded requests stay in the object until a test changes
 * them.
 */
#include "local_service/local_service_standin.h"

#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QTcpSocket>

namespace halcyne::standin {

LocalServiceStandin::LocalServiceStandin(QObject *parent) : QAbstractHttpServer(parent)
{
    QFile token(tokenFile());
    if (token.open(QIODevice::WriteOnly))
        token.write(QByteArray(kToken) + '\n');
    m_status = R"({"registered":true,"disabled":false,"paused_until":null,"device_id":"dev-local-1",)"
               R"("child":{"name":"Mia","age_band":"9-12"},"state":"open","minutes_left":45,"used_today":15,)"
               R"("schedule":null,"policy_version":3,)"
               R"("protection":{"service":true,"filter":true,"standard_account":false},"recent_blocks":[]})";
}

quint16 LocalServiceStandin::listenLoopback()
{
    m_port = listen(QHostAddress::LocalHost, 0);
    return m_port;
}

QString LocalServiceStandin::address() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

QString LocalServiceStandin::tokenFile() const
{
    return m_folder.filePath(QStringLiteral("local-api.token"));
}

void LocalServiceStandin::setReply(const QByteArray &method, const QString &path, Reply reply)
{
    // The key, such as "GET /status", must match the one handleRequest() builds: method in
    // capitals, path without the query.
    m_replies.insert(method + ' ' + path.toUtf8(), std::move(reply));
}

void LocalServiceStandin::setStatusJson(const QByteArray &json)
{
    m_status = json;
}

LocalServiceStandin::Reply LocalServiceStandin::defaultReply(const Recorded &request) const
{
    // The token is tested here and not in handleRequest(), so a scripted reply is sent whatever
    // token came in.
    if (request.token != kToken)
        return {401, R"({"error":"unauthorized","message":"Wrong local token."})"};
    const QByteArray key = request.method + ' ' + request.path.toUtf8();
    if (key == "GET /status")
        return {200, m_status};
    if (key == "GET /requests")
        return {200, R"({"requests":[{"id":"r1","kind":"time","status":"pending"}]})"};
    if (key == "POST /request")
        return {200, R"({"status":"sent"})"};
    if (key == "POST /pair")
        return {200, R"({"device_id":"dev-local-1","child":"Mia"})"};
    if (key == "POST /unlock") {
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        if (body.value(QStringLiteral("secret")).toString() != QLatin1String(kPin))
            return {403, R"({"error":"wrong_pin","message":"That PIN or code is not correct."})"};
        // QJsonDocument holds an array or object, not a bare value, so the action is wrapped in an
        // array and the brackets cut off: ["pause"] becomes "pause", quotes and escapes intact.
        const QByteArray action = QJsonDocument(QJsonArray{body.value(QStringLiteral("action"))})
                                      .toJson(QJsonDocument::Compact)
                                      .chopped(1)
                                      .mid(1);
        return {200, R"({"status":"ok","action":)" + action + '}'};
    }
    return {404, R"({"error":"not_found","message":"Not found."})"};
}

bool LocalServiceStandin::handleRequest(const QHttpServerRequest &httpRequest, QTcpSocket *socket)
{
    Recorded request;
    const auto methodEnum = QMetaEnum::fromType<QHttpServerRequest::Method>();
    // The enum key is spelled "Get", so capitals are needed to match the reply keys.
    request.method = QByteArray(methodEnum.valueToKey(int(httpRequest.method()))).toUpper();
    request.path = httpRequest.url().path();
    for (const auto &[name, value] : httpRequest.headers()) {
        if (name.compare("x-halcyne-local", Qt::CaseInsensitive) == 0)
            request.token = value;
        else if (name.compare("content-type", Qt::CaseInsensitive) == 0)
            request.contentType = value;
    }
    request.body = httpRequest.body();
    // Recording comes before the reply is chosen, so refused and unanswered requests are listed
    // too.
    m_requests.push_back(request);

    const auto scripted = m_replies.constFind(request.method + ' ' + request.path.toUtf8());
    const Reply reply = scripted != m_replies.constEnd() ? *scripted : defaultReply(request);
    // Returning true claims the request without writing to the socket, which leaves the client
    // waiting.
    if (reply.neverAnswer)
        return true;
    auto responder = makeResponder(httpRequest, socket);
    responder.writeStatusLine(QHttpServerResponder::StatusCode(reply.status));
    responder.writeHeader("Content-Type", "application/json");
    responder.writeHeader("Content-Length", QByteArray::number(reply.body.size()));
    responder.writeBody(reply.body);
    return true;
}

} // namespace halcyne::standin
