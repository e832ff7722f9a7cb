// The reference: an empty Qt Quick window of the same size (one plain Rectangle).
#include "first_frame_report.h"

#include <QQuickView>
#include <QTemporaryDir>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    QFile qml(dir.filePath(QStringLiteral("Empty.qml")));
    if (!qml.open(QIODevice::WriteOnly))
        return 1;
    qml.write("import QtQuick\nRectangle { color: \"white\" }\n");
    qml.close();

    QQuickView view;
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setSource(QUrl::fromLocalFile(qml.fileName()));
    view.resize(1280, 840);
    reportFirstFrame(&view);
    view.show();
    return app.exec();
}
