// The reference: an empty Qt Quick window of the program's size (one plain Rectangle),
// its QML compiled into the program like the app's own.
#include "startup_report.h"

#include <QQuickView>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQuickView view;
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setSource(QUrl(QStringLiteral("qrc:/EmptyBench/Empty.qml")));
    view.resize(1280, 840);
    if (halcyne::runner::startupReportWanted())
        halcyne::runner::reportFirstFrame(&view);
    view.show();
    return app.exec();
}
