#pragma once

// Start-up allocates and frees a great deal at once: the QML compiler's and the shader
// compiler's working memory, decoded pictures handed to textures, the workers' scratch.
// glibc keeps freed pages inside its arenas (one per thread that allocated), so the
// program would carry that peak for as long as it runs. Once start-up has settled, the
// freed pages go back to the system.

#include <QQuickWindow>
#include <QTimer>

#include <malloc.h>

namespace halcyne::runner {

// After `window`'s first frame, and the moment after it that the first screen's
// appearing takes, trims the heap once.
inline void trimHeapAfterStartUp(QQuickWindow *window)
{
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [window] { QTimer::singleShot(1000, window, [] { malloc_trim(0); }); },
        Qt::SingleShotConnection);
}

} // namespace halcyne::runner
