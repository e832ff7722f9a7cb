#pragma once

class QGuiApplication;

namespace halcyne::runner {

// The application's behaviour as a desktop program.
struct AppDelegate {
    static bool applicationShouldTerminateAfterLastWindowClosed() { return true; }
    static bool applicationSupportsSecureRestorableState() { return true; }
    static void install(QGuiApplication &app);
};

} // namespace halcyne::runner
