/*
 * Prepares the window, registers the platform services and connects the device channel to the
 * shared DeviceChannel. startProgram calls awakeFromNib before appMain, so the handler is in place
 * when the app starts in the window.
 */
#include "main_window.h"

#include "device_channel.h"
#include "generated_plugin_registrant.h"

#include "agent/channel/device_channel_client.h"
#include "foundation/channel/method_channel.h"

namespace halcyne::runner {

MainWindow::MainWindow() = default;

void MainWindow::awakeFromNib()
{
    const QRect frame = geometry();
    setGeometry(frame);
    setTitle(QStringLiteral("Olvane Halcyne"));
    setMinimumSize(QSize(420, 600));
    registerGeneratedPlugins(PluginRegistry::instance());
    MethodChannelRegistry::instance().setHandler(
        QString::fromLatin1(kDeviceChannelName),
        [](const MethodCall &call, std::shared_ptr<MethodResult> result) {
            DeviceChannel::shared().handle(call, std::move(result));
        });
}

} // namespace halcyne::runner
