#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace halcyne::runner {

// Opens a page of the system's settings. Programs are started with an argument list,
// never through a shell.
class SystemSettings {
public:
    using Launcher = std::function<bool(const QString &program, const QStringList &arguments)>;

    // Opens the notification settings; false when no settings program is there.
    static bool openNotificationSettings();
    static void setLauncherForTesting(Launcher launcher);
};

} // namespace halcyne::runner
