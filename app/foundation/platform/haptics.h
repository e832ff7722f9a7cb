#pragma once

// Haptic feedback requests. Desktops have no haptic engine, so a request does nothing
// here; the seam exists so that screens ask for feedback at the right moments and
// tests can count the requests.
//
//   hapticFeedback(HapticKind::Light);           // C++
//   Haptics.feedback(Haptics.Selection)          // QML

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QQmlEngine;
class QJSEngine;

namespace halcyne {

class Haptics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    // Light: a control opens or closes; Selection: a choice is made; Medium and Heavy
    // for stronger moments.
    enum Kind { Light, Medium, Heavy, Selection };
    Q_ENUM(Kind)

    static Haptics &instance();
    static Haptics *create(QQmlEngine *, QJSEngine *);

    Q_INVOKABLE void feedback(int kind);

    // Tests: every request is counted and passed to the hook (when one is set).
    int count(Kind kind) const;
    int total() const;
    void resetCounts();
    std::function<void(Kind)> hook;

private:
    Haptics() = default;
    int m_counts[4] = {0, 0, 0, 0};
};

using HapticKind = Haptics::Kind;

inline void hapticFeedback(HapticKind kind) { Haptics::instance().feedback(kind); }

} // namespace halcyne
