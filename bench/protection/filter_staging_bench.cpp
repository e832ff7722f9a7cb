// Filter staging throughput: how fast updateFilterDatabase streams category files from
// the service into the staging folder while hashing them, beside sha256sum reading the
// same files on the same machine, and the program's peak memory at two total sizes
// (streamed files must not be held whole in memory).
//
//   bench_filter_staging                 runs both sizes, each in a child process
//   bench_filter_staging --run <MiB>     one measurement (what the children run)

#include "agent/device/device_agent.h"
#include "agent/filters/filter_update.h"
#include "filters/filters_module.h"
#include "foundation/store/memory_secure_store.h"
#include "foundation/store/secure_store.h"

#include "await_task.h"
#include "native_agent_standin.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <memory>

using namespace halcyne;

namespace {

// The total is split evenly over this many files, and the same count names them, cat0.ohf to
// cat3.ohf, on disk, in the manifest and in the server's paths.
constexpr int kCategories = 4;
constexpr qint64 kChunk = 256 * 1024;
// The limit is tested before a chunk is added, so a socket's queue can reach just under 1 MiB plus
// one 256 KiB chunk.
constexpr qint64 kMaxQueued = 1024 * 1024;

// A minimal HTTP/1.1 file server on loopback, in its own thread: the manifest, its
// signature, and category files streamed from disk with back-pressure, so the
// server's own memory stays small whatever the file size.
class FileServer : public QTcpServer {
public:
    // Both maps are filled before the server thread starts and only read after that, so they need
    // no lock.
    QHash<QByteArray, QByteArray> documents; // path -> body
    QHash<QByteArray, QString> files;        // path -> file on disk

protected:
    void incomingConnection(qintptr handle) override
    {
        auto *socket = new QTcpSocket(this);
        socket->setSocketDescriptor(handle);
        // The two lambdas share the connection's state through this pointer. Deleting the socket
        // drops both lambdas, which frees the state and closes a file that is still open.
        auto state = std::make_shared<Connection>();
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, state] { onRead(socket, *state); });
        connect(socket, &QTcpSocket::bytesWritten, socket, [socket, state] { pump(socket, *state); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

private:
    struct Connection {
        QByteArray pending;
        std::unique_ptr<QFile> file;
    };

    // Answers the complete requests in the buffer one by one. A header block may arrive in pieces,
    // so a partial one stays in pending until more data comes. The loop stops while a file is
    // being sent, because another response written then would land inside that file's body.
    void onRead(QTcpSocket *socket, Connection &c)
    {
        c.pending += socket->readAll();
        while (!c.file) {
            const qsizetype end = c.pending.indexOf("\r\n\r\n");
            if (end < 0)
                return;
            const QByteArray head = c.pending.left(end);
            c.pending.remove(0, end + 4);
            // The request line "GET /filters/cat0.ohf HTTP/1.1" gives "/filters/cat0.ohf". A line
            // with no second word gives an empty path, which ends in the 404 branch.
            const QByteArray path = head.split(' ').value(1);
            if (documents.contains(path)) {
                const QByteArray body = documents.value(path);
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" +
                              body);
            } else if (files.contains(path)) {
                c.file = std::make_unique<QFile>(files.value(path));
                c.file->open(QIODevice::ReadOnly);
                // The connection stays open after the body, so the client needs the exact length
                // to know where the file ends.
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(c.file->size()) +
                              "\r\nContent-Type: application/octet-stream\r\n\r\n");
                pump(socket, c);
            } else {
                socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
            }
        }
    }

    // Tops up the socket's queue from the file. It runs once when the file is opened and again on
    // each bytesWritten, so the client's reading speed sets the pace of the disk reads.
    static void pump(QTcpSocket *socket, Connection &c)
    {
        while (c.file && socket->bytesToWrite() < kMaxQueued) {
            const QByteArray chunk = c.file->read(kChunk);
            if (chunk.isEmpty()) {
                // An empty read means the end of the file. Dropping the file marks the connection
                // as free for the next request.
                c.file.reset();
                break;
            }
            socket->write(chunk);
        }
    }
};

// Reads the highest resident size this process has had, or -1 when it cannot be read. A line such
// as "VmHWM:   51200 kB" gives 51200. The figure never falls during a process's life, which is why
// each size is measured in a child of its own.
qint64 peakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

double mibPerSecond(qint64 bytes, qint64 ms)
{
    // 64 MiB in 500 ms gives 128 MiB/s. A time of zero or less gives 0 instead of a division by
    // zero.
    return ms > 0 ? (double(bytes) / (1024.0 * 1024.0)) / (double(ms) / 1000.0) : 0.0;
}

int runOnce(qint64 totalMiB)
{
    QTemporaryDir source, staging;
    // With four files and 256 KiB chunks, each whole MiB of the total adds exactly one chunk per
    // file: 64 MiB gives 16 MiB, or 64 chunks, each. The write loop below only writes whole
    // chunks, so changing either constant can make the files larger than perFile and the reported
    // speeds wrong.
    const qint64 perFile = totalMiB * 1024 * 1024 / kCategories;

    // Random content, written in chunks (never whole in memory).
    QStringList paths;
    standin::FiltersModule manifestMaker; // for its signing; categories replaced below
    manifestMaker.categories.clear();
    for (int i = 0; i < kCategories; ++i) {
        const QString path = source.filePath(QStringLiteral("cat%1.ohf").arg(i));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        QCryptographicHash hash(QCryptographicHash::Sha256);
        QByteArray chunk(kChunk, Qt::Uninitialized);
        for (qint64 written = 0; written < perFile; written += kChunk) {
            // fillRange counts 32-bit words, so 262144 bytes are 65536 words. This fills the whole
            // chunk, which was left uninitialized.
            QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(chunk.data()), chunk.size() / 4);
            hash.addData(chunk);
            f.write(chunk);
        }
        paths.append(path);
        // The digest is built from the chunks as they are written, so the file need not be read
        // back. The file name here must match the path the server offers it under.
        manifestMaker.categories.push_back({QStringLiteral("cat%1").arg(i), QStringLiteral("cat%1.ohf").arg(i), {},
                                            QString::fromLatin1(hash.result().toHex())});
    }
    const qint64 totalBytes = perFile * kCategories;

    // sha256sum over the same files; the first run warms the page cache.
    qint64 shaBest = -1;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer t;
        t.start();
        QProcess sha;
        sha.start(QStringLiteral("sha256sum"), paths);
        sha.waitForFinished(-1);
        const qint64 ms = t.elapsed();
        // Run 0 is not counted; the better of the other two is kept. The time includes starting
        // the sha256sum process.
        if (run > 0 && (shaBest < 0 || ms < shaBest))
            shaBest = ms;
    }

    // The service, in its own thread.
    QThread serverThread;
    FileServer server;
    server.documents.insert("/filters/latest.json", manifestMaker.manifest());
    server.documents.insert("/filters/latest.json.sig", manifestMaker.signature());
    for (int i = 0; i < kCategories; ++i)
        server.files.insert("/filters/cat" + QByteArray::number(i) + ".ohf", paths[i]);
    // Port 0 lets the system pick a free port, which is read back for the base URL below.
    server.listen(QHostAddress::LocalHost, 0);
    // The server must already be listening and have its documents when it moves, since from here
    // on its slots run in the other thread. The sockets it accepts are created there too.
    server.moveToThread(&serverThread);
    serverThread.start();

    installSecureStore(std::make_unique<MemorySecureStore>());
    test::NativeAgentStandin native;
    native.stagingFolder = staging.path();
    DeviceAgentOptions options;
    options.baseUrl = QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort());
    DeviceAgent agent(options);

    qint64 oursBest = -1;
    for (int run = 0; run < 2; ++run) {
        // Both runs start from version 0, so a version recorded by the first cannot carry over
        // into the second.
        native.filtersVersion = 0;
        QElapsedTimer t;
        t.start();
        const bool ok = test::await(updateFilterDatabase(agent));
        const qint64 ms = t.elapsed();
        if (!ok) {
            std::fprintf(stderr, "filter update failed\n");
            return 1;
        }
        if (oursBest < 0 || ms < oursBest)
            oursBest = ms;
    }
    QThread *mainThread = QThread::currentThread();
    // A QObject can only be pushed to another thread from the one it lives in, so the server
    // closes and hands itself back from its own thread. The call blocks until that is done, and it
    // needs that thread's event loop, so quit() must come after it. The server can then be
    // destroyed here on the main thread.
    QMetaObject::invokeMethod(
        &server,
        [&server, mainThread] {
            server.close();
            server.moveToThread(mainThread);
        },
        Qt::BlockingQueuedConnection);
    serverThread.quit();
    serverThread.wait();

    const double ours = mibPerSecond(totalBytes, oursBest);
    const double sha = mibPerSecond(totalBytes, shaBest);
    // The ratio is staging speed over sha256sum speed: 400 against 500 MiB/s prints 0.80x, and
    // above 1 staging is the faster.
    std::printf("%6lld MiB in %d files | staging %8.1f MiB/s (%5lld ms) | sha256sum %8.1f MiB/s (%5lld ms) | "
                "ratio %.2fx | peak RSS %lld KiB\n",
                static_cast<long long>(totalMiB), kCategories, ours, static_cast<long long>(oursBest), sha,
                static_cast<long long>(shaBest), sha > 0 ? ours / sha : 0.0,
                static_cast<long long>(peakResidentKiB()));
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 3 && args[1] == QLatin1String("--run"))
        return runOnce(args[2].toLongLong());

    std::printf("Filter staging (download over loopback HTTP + SHA-256 + write to the staging folder)\n"
                "beside sha256sum of the same files (page cache warm). Target: ratio >= 0.8x, and\n"
                "peak RSS independent of the size.\n");
    // The children write straight to the same output, so the heading is flushed first or it could
    // appear after their lines.
    std::fflush(stdout);
    int status = 0;
    for (const char *size : {"64", "1024"}) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(app.applicationFilePath(), {QStringLiteral("--run"), QString::fromLatin1(size)});
        child.waitForFinished(-1);
        // The exit codes are combined, so one failed size makes the whole run fail while the other
        // size is still measured.
        status |= child.exitCode();
    }
    return status;
}
