#pragma once

// This computer as a child's device in a test: its own device agent against a
// stand-in, and the in-app protection backend over it. Kept in a file of its own: the
// agent's headers and the parent client's cannot share a translation unit.

#include "agent/backend/protection_backend.h"

#include <QString>

#include <memory>

namespace halcyne::test {

class ChildDevice {
public:
    explicit ChildDevice(const QString &baseUrl);
    ~ChildDevice();

    ProtectionBackend &backend();
    bool isRegistered() const;
    // The work the agent set off by itself, and the backend's calls still running on it
    // (a closed screen's included). Destroy the device only once this is zero.
    int pendingWork() const;

private:
    struct Parts;
    std::unique_ptr<Parts> d;
};

} // namespace halcyne::test
