#pragma once

// A child device for the journeys: a device agent against a given cloud, with a fixed
// clock, behind the in-app backend. Built in its own file: the agent's headers and the
// parent client's cannot share one translation unit.

#include "agent/backend/protection_backend.h"

#include <QDateTime>

#include <functional>
#include <memory>

namespace halcyne::test {

class HeldCall;

class TestDevice {
public:
    static std::unique_ptr<TestDevice> create(const QString &baseUrl, std::function<QDateTime()> clock);
    virtual ~TestDevice() = default;

    virtual ProtectionBackend &backend() = 0;
    // The next status call is held, after it has its answer, until the call is released.
    virtual void holdNextStatus(std::shared_ptr<HeldCall> held) = 0;
    // The work the agent set off by itself, and the backend's calls still running on it
    // (a closed screen's calls included). Destroy the device only once this is zero.
    virtual int pendingWork() const = 0;
    virtual bool isRegistered() const = 0;
};

} // namespace halcyne::test
