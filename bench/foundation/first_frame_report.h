#pragma once

// Prints the wall-clock time of the window's first frame, then (after the program has
// been idle for a moment) its resident memory, and quits. The driving script compares
// the first-frame time with the time it started the process.

#include <QFile>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <ctime>

inline long long wallClockNs()
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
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

inline void reportFirstFrame(QQuickWindow *window)
{
    auto *once = new QObject(window);
    QObject::connect(window, &QQuickWindow::frameSwapped, once, [once] {
        std::printf("first_frame_ns=%lld\n", wallClockNs());
        std::fflush(stdout);
        delete once;
        QTimer::singleShot(2000, qApp, [] {
            std::printf("rss_kb=%ld\n", residentKb());
            std::fflush(stdout);
            qApp->quit();
        });
    });
}
