#pragma once

// Runs every Qt Quick animation (transitions, behaviours, animators driven by the
// animation timer) many times faster than the wall clock, for journeys that wait for a
// page to slide in or a dialog to fade out but check nothing about the motion itself.
// Timers (a toast's duration, a debounce) are untouched: they keep real time.
//
// Install once per test process, after the application object exists:
//   halcyne::test::FastAnimations::install();

#include <QAnimationDriver>
#include <QBasicTimer>
#include <QElapsedTimer>
#include <QTimerEvent>

namespace halcyne::test {

class FastAnimations : public QAnimationDriver {
public:
    static void install(int speedUp = 20)
    {
        static FastAnimations *driver = nullptr;
        if (driver)
            return;
        driver = new FastAnimations(speedUp);
        driver->QAnimationDriver::install();
    }

    qint64 elapsed() const override { return clock.isValid() ? clock.elapsed() * factor : 0; }

protected:
    void start() override
    {
        if (!clock.isValid())
            clock.start();
        ticks.start(16, Qt::PreciseTimer, this);
        QAnimationDriver::start();
    }
    void stop() override
    {
        ticks.stop();
        QAnimationDriver::stop();
    }
    void timerEvent(QTimerEvent *event) override
    {
        if (event->timerId() == ticks.timerId())
            advance();
        else
            QAnimationDriver::timerEvent(event);
    }

private:
    explicit FastAnimations(int speedUp) : factor(speedUp) {}

    QElapsedTimer clock;
    QBasicTimer ticks;
    qint64 factor;
};

} // namespace halcyne::test
