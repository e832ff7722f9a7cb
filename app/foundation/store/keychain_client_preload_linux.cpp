#include "foundation/store/keychain_secure_store.h"

#include <dlfcn.h>

#include <thread>

namespace halcyne {

void preloadKeychainClient()
{
    // The Secret Service client (libsecret, with GLib's D-Bus stack) is loaded by the
    // keychain library at its first job, and it then connects to the session bus: loading
    // and relocating those libraries and the bus handshake take tens of milliseconds, all
    // before the stored values can be read. Both the loaded library and the session bus
    // connection are shared by the whole process, so a worker can do them while the window
    // is being made; the later load finds the library in memory and the client the bus
    // connection open. Nothing here is required: any failure is left to the real read.
    std::thread([] {
        void *secret = dlopen("libsecret-1.so.0", RTLD_NOW);
        if (!secret)
            return;
        using BusGetSync = void *(*)(int busType, void *cancellable, void **error);
        // GBusType: G_BUS_TYPE_SESSION. The connection is the shared one; its reference is
        // kept, as the client keeps it for the life of the process anyway.
        constexpr int kSessionBus = 2;
        if (auto busGetSync = reinterpret_cast<BusGetSync>(dlsym(secret, "g_bus_get_sync")))
            busGetSync(kSessionBus, nullptr, nullptr);
    }).detach();
}

} // namespace halcyne
