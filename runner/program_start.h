#pragma once

#include "main_window.h"

#include <memory>

class QGuiApplication;

namespace halcyne::runner {

// What the program does between making its application object and running its event
// loop: the stored values are read ahead, the window is made and the app started in
// it. The window is the program's one window; it lives as long as the caller keeps it.
std::unique_ptr<MainWindow> startProgram(QGuiApplication &app);

} // namespace halcyne::runner
