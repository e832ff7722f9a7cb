#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <chrono>

namespace halcyne {

class DeviceAgent;

// What a caller may replace in the filter update; the defaults are the product's.
struct FilterUpdateOptions {
    // The filter manifest's public key, 32 raw bytes. Empty: the key built into the app.
    QByteArray publicKey;
    // Manifest and signature: how long each request may stay silent.
    std::chrono::milliseconds requestTimeout{30'000};
    // Category files: how long a download may go without receiving anything. Keeps a
    // stalled server from holding the background round forever.
    std::chrono::milliseconds downloadInactivityTimeout{60'000};
    // Bytes read from the network and written per step while a file streams in.
    qint64 chunkSize = 256 * 1024;
};

// Keeps the native web filter's database current from the service's signed manifest:
// version check, signature check, each category file streamed to the staging folder
// the native side names while its SHA-256 is computed, then "installFilters". True
// when the native side installed a new version; every failure gives false (and a
// debug line), never an error.
QCoro::Task<bool> updateFilterDatabase(DeviceAgent &agent);
QCoro::Task<bool> updateFilterDatabase(DeviceAgent &agent, FilterUpdateOptions options);

// A name that may become part of a path: letters, digits, "-" and "_" (and "." when
// allowDot), not empty, never "." or "..".
bool isPlainFilterName(const QString &name, bool allowDot);

} // namespace halcyne
