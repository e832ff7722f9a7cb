/*
 * Starts the first known desktop settings program that can be launched, through one replaceable
 * launcher shared by both class methods.
 */
#include "system_settings.h"

#include <QProcess>
#include <QStandardPaths>

namespace halcyne::runner {

namespace {

SystemSettings::Launcher &launcherSlot()
{
    // Built on first use and returned by reference, so assigning to the slot replaces the launcher
    // for later calls. A true result means that the program started, not that its page opened.
    static SystemSettings::Launcher launcher = [](const QString &program, const QStringList &arguments) {
        const QString path = QStandardPaths::findExecutable(program);
        return !path.isEmpty() && QProcess::startDetached(path, arguments);
    };
    return launcher;
}

} // namespace

bool SystemSettings::openNotificationSettings()
{
    // The desktops' own settings programs, each with its notifications page.
    const std::pair<const char *, QStringList> candidates[] = {
        {"gnome-control-center", {QStringLiteral("notifications")}},
        {"systemsettings", {QStringLiteral("kcm_notifications")}},
    };
    for (const auto &[program, arguments] : candidates)
        if (launcherSlot()(QString::fromLatin1(program), arguments))
            return true;
    return false;
}

void SystemSettings::setLauncherForTesting(Launcher launcher)
{
    launcherSlot() = std::move(launcher);
}

} // namespace halcyne::runner
