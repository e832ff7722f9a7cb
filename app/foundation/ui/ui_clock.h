#pragma once

// The timers of the interface (toast durations, the progress overlay's delay, the data
// views' periodic reload) run on a UiClock, so tests can move time by hand instead of
// waiting: install a ManualUiClock and call advance(ms).

#include <functional>
#include <memory>
#include <vector>

namespace halcyne {

// A running timer; destroying it stops it.
class UiTimer {
public:
    virtual ~UiTimer() = default;
};

class UiClock {
public:
    virtual ~UiClock() = default;
    // Calls fn once after ms, or every ms when repeating, until the handle is destroyed.
    virtual std::unique_ptr<UiTimer> start(int ms, bool repeating, std::function<void()> fn) = 0;
    // Milliseconds on a monotonic clock (deadlines that must not follow changes of the
    // wall clock); only differences mean anything.
    virtual long long monotonicMs() const;

    // The clock in use (a real one over QTimer unless a test installed another).
    static UiClock &current();
    // Replaces the clock in use; timers already running keep their old clock.
    static void install(std::unique_ptr<UiClock> clock);
};

// A clock that only moves when told: advance(ms) fires every timer that falls due, in
// order of their due times.
class ManualUiClock : public UiClock {
public:
    // Installs a fresh manual clock as the one in use and returns it (owned by UiClock).
    static ManualUiClock *installNew();

    std::unique_ptr<UiTimer> start(int ms, bool repeating, std::function<void()> fn) override;
    void advance(int ms);
    long long now() const { return m_now; }
    long long monotonicMs() const override { return m_now; }
    // Number of timers still running.
    int pending() const;

private:
    struct Entry {
        long long due;
        int interval;
        bool repeating;
        bool alive = true;
        std::function<void()> fn;
    };
    class Handle;
    long long m_now = 0;
    std::vector<std::shared_ptr<Entry>> m_entries;
};

} // namespace halcyne
