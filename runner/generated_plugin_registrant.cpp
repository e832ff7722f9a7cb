/*
 * Fills the registry with one entry per service kind, each holding whether it is available and a
 * short text that names what provides it or says why it is absent. Most answers are fixed for this
 * desktop; the time zone and the screen are checked when the function runs.
 */
#include "generated_plugin_registrant.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimeZone>

namespace halcyne::runner {

void registerGeneratedPlugins(PluginRegistry &registry)
{
    registry.registrarFor(QStringLiteral("deep_links"))
        .registerPlugin(false, QStringLiteral("no deep-link handler is installed for this desktop"));
    registry.registrarFor(QStringLiteral("secure_storage"))
        .registerPlugin(true, QStringLiteral("Secret Service through QtKeychain"));
    // An empty system zone id means Qt could not tell the zone, so the service counts as
    // unavailable.
    registry.registrarFor(QStringLiteral("time_zone"))
        .registerPlugin(!QTimeZone::systemTimeZoneId().isEmpty(),
                        QStringLiteral("the system's IANA time-zone database"));
    registry.registrarFor(QStringLiteral("biometric_auth"))
        .registerPlugin(false, QStringLiteral("no biometric service on this desktop"));
    registry.registrarFor(QStringLiteral("barcode_scanner"))
        .registerPlugin(false, QStringLiteral("no camera scanner on this desktop"));
    // The primary screen is known only once the QGuiApplication exists, so registration must come
    // after it is made.
    registry.registrarFor(QStringLiteral("screen_geometry"))
        .registerPlugin(QGuiApplication::primaryScreen() != nullptr, QStringLiteral("QScreen"));
    registry.registrarFor(QStringLiteral("url_launcher"))
        .registerPlugin(true, QStringLiteral("QDesktopServices"));
    registry.registrarFor(QStringLiteral("window_manager"))
        .registerPlugin(true, QStringLiteral("QWindow"));
}

} // namespace halcyne::runner
