/*
 * Runs timers through one replaceable clock: the default wraps QTimer, while the manual one keeps
 * entries in a list and fires them when its time is moved forward. Callers get the clock from a
 * shared slot and keep the returned handle, whose destruction ends the timer. A manual handle just
 * marks its entry as dead, and advance sweeps such entries out.
 */
#include "foundation/ui/ui_clock.h"

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>

namespace halcyne {

namespace {

class QtTimer : public UiTimer {
public:
    QtTimer(int ms, bool repeating, std::function<void()> fn)
    {
        m_timer.setSingleShot(!repeating);
        m_timer.setInterval(ms);
        // The default coarse type may be off by about 5 percent, which is 100 ms on a timer of 2
        // seconds.
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [fn = std::move(fn)] { fn(); });
        m_timer.start();
    }

private:
    QTimer m_timer;
};

class QtClock : public UiClock {
public:
    std::unique_ptr<UiTimer> start(int ms, bool repeating, std::function<void()> fn) override
    {
        return std::make_unique<QtTimer>(ms, repeating, std::move(fn));
    }
};

std::unique_ptr<UiClock> &slot()
{
    static std::unique_ptr<UiClock> clock = std::make_unique<QtClock>();
    return clock;
}

} // namespace

long long UiClock::monotonicMs() const
{
    // Starts at the first call, so the zero point is arbitrary.
    static QElapsedTimer started = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return started.elapsed();
}

UiClock &UiClock::current()
{
    return *slot();
}

void UiClock::install(std::unique_ptr<UiClock> clock)
{
    // The old clock is kept alive: timers started on it may still refer to it.
    static std::vector<std::unique_ptr<UiClock>> retired;
    retired.push_back(std::move(slot()));
    slot() = std::move(clock);
}

// Holds its entry weakly, so it can be destroyed after the entry was swept out or the clock itself
// is gone.
class ManualUiClock::Handle : public UiTimer {
public:
    explicit Handle(std::weak_ptr<Entry> entry) : m_entry(std::move(entry)) {}
    ~Handle() override
    {
        if (auto e = m_entry.lock())
            e->alive = false;
    }

private:
    std::weak_ptr<Entry> m_entry;
};

std::unique_ptr<UiTimer> ManualUiClock::start(int ms, bool repeating, std::function<void()> fn)
{
    // The interval is at least 1: a repeating timer of 0 ms would stay due at the same moment and
    // advance would never finish.
    auto entry = std::make_shared<Entry>(Entry{m_now + ms, std::max(ms, 1), repeating, true, std::move(fn)});
    m_entries.push_back(entry);
    return std::make_unique<Handle>(entry);
}

void ManualUiClock::advance(int ms)
{
    const long long end = m_now + ms;
    for (;;) {
        // Repeated in each round, because a callback may have destroyed other handles.
        std::erase_if(m_entries, [](const auto &e) { return !e->alive; });
        // Among equal due times the first entry wins, so those timers fire in the order they were
        // started.
        auto next = std::min_element(m_entries.begin(), m_entries.end(),
                                     [](const auto &a, const auto &b) { return a->due < b->due; });
        if (next == m_entries.end() || (*next)->due > end)
            break;
        auto entry = *next; // keep it alive while it runs
        // Time moves to the due moment before the callback, so a timer started inside it counts
        // from there. With a repeating 100 ms timer started at 0, advance(250) fires at 100 and
        // 200, ends at 250 and leaves 300 as the next due time.
        m_now = entry->due;
        if (entry->repeating)
            entry->due += entry->interval;
        else
            entry->alive = false;
        auto fn = entry->fn;
        fn();
    }
    m_now = end;
}

int ManualUiClock::pending() const
{
    return int(std::count_if(m_entries.begin(), m_entries.end(), [](const auto &e) { return e->alive; }));
}

ManualUiClock *ManualUiClock::installNew()
{
    auto owned = std::make_unique<ManualUiClock>();
    ManualUiClock *clock = owned.get();
    UiClock::install(std::move(owned));
    return clock;
}

} // namespace halcyne
