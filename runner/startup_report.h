#pragma once

// Start-up figures for the start-up benchmark, printed only when HALCYNE_STARTUP_REPORT
// is set: the wall-clock time of the window's first frame and the CPU time the process
// had used by then, then (after the program has been idle for a moment) its resident
// memory, and the program quits. The driving script compares the first-frame time with
// the time it started the process.

#include <QFile>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <ctime>

#include <sys/resource.h>

namespace halcyne::runner {

inline long long wallClockNs()
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

inline long long processCpuUs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000LL + usage.ru_utime.tv_usec
        + usage.ru_stime.tv_usec;
}

inline long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

inline bool startupReportWanted()
{
    return qEnvironmentVariableIsSet("HALCYNE_STARTUP_REPORT");
}

inline void reportFirstFrame(QQuickWindow *window)
{
    auto *once = new QObject(window);
    QObject::connect(window, &QQuickWindow::frameSwapped, once, [once] {
        std::printf("first_frame_ns=%lld\ncpu_us=%lld\n", wallClockNs(), processCpuUs());
        std::fflush(stdout);
        delete once;
        QTimer::singleShot(2000, qApp, [] {
            std::printf("rss_kb=%ld\n", residentKb());
            std::fflush(stdout);
            qApp->quit();
        });
    });
}

} // namespace halcyne::runner
