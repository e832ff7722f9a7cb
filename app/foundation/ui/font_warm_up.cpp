#include "foundation/ui/font_warm_up.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QThread>

namespace halcyne {

void warmUpFonts()
{
    // The theme's text is in the app's font and in Sora, at these weights.
    const QFont base = QGuiApplication::font();
    // A thread of its own rather than a pooled one: the font engines it loads are its
    // own (each thread has its font cache) and go with it when it ends, while a pooled
    // thread would keep them for as long as it idles in the pool.
    QThread *thread = QThread::create([base] {
        for (const bool sora : {false, true}) {
            for (const int weight : {400, 500, 600, 700}) {
                QFont font = base;
                if (sora)
                    font.setFamilies({QStringLiteral("Sora")});
                font.setWeight(QFont::Weight(weight));
                QFontMetricsF(font).height();
            }
        }
    });
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // A program quitting this early waits for the few milliseconds left.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, thread, [thread] { thread->wait(); });
    thread->start();
}

} // namespace halcyne
