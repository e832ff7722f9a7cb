/*
 * Opens the user accounts page by trying the platform's candidate programs in order through a
 * replaceable runner, until one reports success. The default runner, runProgram, finds the program
 * among the system's executables and waits for its end. The runner sits in one process-wide slot,
 * so one set by a test stays in force until resetRunner is called.
 */
#include "agent/backend/settings_page_opener.h"

#include <QCoroProcess>
#include <QProcess>
#include <QStandardPaths>

#include <memory>

namespace halcyne {

namespace {

constexpr int kProgramTimeoutMs = 30 * 1000;

QCoro::Task<bool> runProgram(QString program, QStringList arguments)
{
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        co_return false;
    auto process = std::make_unique<QProcess>();
    process->setProgram(path);
    process->setArguments(arguments);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    // wrapped refers to *process, so process must live until the last await on it.
    auto wrapped = qCoro(*process);
    if (!co_await wrapped.start())
        co_return false;
    if (!co_await wrapped.waitForFinished(std::chrono::milliseconds(kProgramTimeoutMs))) {
        process->kill();
        process->waitForFinished(1000);
        co_return false;
    }
    // An exit code has a meaning only after a normal exit, so a crash counts as failure.
    co_return process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
}

SettingsPageOpener::Runner &runnerSlot()
{
    static SettingsPageOpener::Runner runner = runProgram;
    return runner;
}

} // namespace

QCoro::Task<bool> SettingsPageOpener::openUserAccountsPage()
{
#if defined(Q_OS_MACOS)
    const std::pair<QString, QStringList> candidates[] = {
        {QStringLiteral("open"), {QStringLiteral("x-apple.systempreferences:com.apple.Users-Groups-Settings.extension")}},
    };
#else
    // The desktops' own settings programs, each with its user accounts page.
    const std::pair<QString, QStringList> candidates[] = {
        {QStringLiteral("gnome-control-center"), {QStringLiteral("user-accounts")}},
        {QStringLiteral("systemsettings"), {QStringLiteral("kcm_users")}},
    };
#endif
    // A copy, so replacing the runner during an await does not destroy the one this loop is using.
    const SettingsPageOpener::Runner runner = runnerSlot();
    for (const auto &[program, arguments] : candidates)
        if (co_await runner(program, arguments))
            co_return true;
    co_return false;
}

void SettingsPageOpener::setRunnerForTesting(Runner runner)
{
    runnerSlot() = std::move(runner);
}

void SettingsPageOpener::resetRunner()
{
    runnerSlot() = runProgram;
}

} // namespace halcyne
