// standin_cloud [--port N] [--demo]: the stand-in cloud service on 127.0.0.1.
// Codes that the real service would send by e-mail are printed to the log.

#include "core/standin_server.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("standin_cloud"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Stand-in cloud service on loopback"));
    parser.addHelpOption();
    QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port on 127.0.0.1."),
                                  QStringLiteral("port"), QStringLiteral("47380"));
    QCommandLineOption demoOption(QStringLiteral("demo"),
                                  QStringLiteral("Start with a demo family to sign in to."));
    parser.addOption(portOption);
    parser.addOption(demoOption);
    parser.process(app);

    bool ok = false;
    const uint port = parser.value(portOption).toUInt(&ok);
    // The range is tested before the cast to quint16, which would otherwise wrap: 70000 would
    // become 4464.
    if (!ok || port > 65535) {
        std::fprintf(stderr, "standin_cloud: bad port\n");
        return 2;
    }

    halcyne::standin::StandinServer server;
    halcyne::standin::installStandardModules(server);
    if (!server.listenLoopback(quint16(port))) {
        std::fprintf(stderr, "standin_cloud: cannot listen on 127.0.0.1:%u\n", port);
        return 1;
    }
    std::printf("standin_cloud listening on %s\n", qPrintable(server.baseUrl()));
    if (parser.isSet(demoOption)) {
        const QString email = QStringLiteral("parent@demo.example");
        const QString password = halcyne::standin::FamilyStore::newId(QStringLiteral("demo"));
        server.store().seedDemoFamily(email, password);
        std::printf("demo family: sign in as %s with password %s\n", qPrintable(email),
                    qPrintable(password));
    }
    // Output to a pipe is buffered, and exec() blocks, so without the flush a program waiting for
    // the address might not see it.
    std::fflush(stdout);
    return app.exec();
}
