#pragma once

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QFile>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <ctime>

// For the start-up benchmarks: the first time the event loop runs out of work with the
// window shown and exposed, prints "idle <CLOCK_MONOTONIC nanoseconds> <peak RSS in kB>"
// and leaves the loop. The benchmark compares that moment with the moment it started
// the process. The peak is VmHWM of this program's own memory: the rusage of a child
// also counts the memory of the process that started it, as it was when it started it.
inline long peakRssKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

inline void quitWhenIdle(QWidget *window)
{
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     window, [window] {
                         static bool reported = false;
                         const QWindow *handle = window->windowHandle();
                         if (reported || !window->isVisible() || !handle || !handle->isExposed())
                             return;
                         reported = true;
                         timespec now{};
                         clock_gettime(CLOCK_MONOTONIC, &now);
                         std::printf("idle %lld %ld\n", now.tv_sec * 1000000000LL + now.tv_nsec,
                                     peakRssKb());
                         std::fflush(stdout);
                         QCoreApplication::exit(0); // not quit(): that asks the windows to close first
                     });
}
