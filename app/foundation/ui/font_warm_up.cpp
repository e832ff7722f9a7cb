#include "foundation/ui/font_warm_up.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QThreadPool>

namespace halcyne {

void warmUpFonts()
{
    // The theme's text is in the app's font and in Sora, at these weights.
    const QFont base = QGuiApplication::font();
    QThreadPool::globalInstance()->start([base] {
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
}

} // namespace halcyne
