#pragma once

#include <QQuickView>

namespace halcyne::runner {

// The program's one window: hosts the app's view.
class MainWindow : public QQuickView {
    Q_OBJECT
public:
    MainWindow();

    // Called once the window exists: title, first minimum size, platform plugins and
    // the device channel. The app raises the minimum size when it starts.
    void awakeFromNib();
};

} // namespace halcyne::runner
