#pragma once

#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <functional>

namespace halcyne {

// Opens pages of the system's settings. Programs run from an argument list, never
// through a shell, so nothing in a page name can become a command.
class SettingsPageOpener {
public:
    // Runs program with arguments and completes when it ends (true: it ran and
    // exited with 0). Replaceable for tests.
    using Runner = std::function<QCoro::Task<bool>(QString program, QStringList arguments)>;

    // The system's page where user accounts are managed (where a parent makes the
    // child's account a standard one). False when no settings program is there.
    static QCoro::Task<bool> openUserAccountsPage();

    static void setRunnerForTesting(Runner runner);
    static void resetRunner();
};

} // namespace halcyne
