#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace halcyne {

// Haptic feedback requests. A desktop has no haptic engine here, so playing does nothing
// but count; a platform that has one installs a player. Tests read the counts.
class Haptics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int playCount READ playCount NOTIFY played)
public:
    enum Kind {
        KeyPress, // a key of a keypad took the press
        Accepted, // something typed was accepted
        Rejected, // something typed was refused
        Light,    // a control opened or closed, such as a menu
        Selection, // one of several choices was taken
        Medium,    // a medium impact: something awaited arrived, such as a newly paired device
        KindCount
    };
    Q_ENUM(Kind)

    static Haptics &instance();
    static Haptics *create(QQmlEngine *, QJSEngine *);

    Q_INVOKABLE void play(halcyne::Haptics::Kind kind);

    // How often each kind was asked for since the start (or the last reset).
    int playCount() const;
    int playCount(Kind kind) const { return m_counts[kind]; }
    void resetCounts();

    // The platform's player; none (the default) plays nothing.
    using Player = void (*)(Kind);
    void installPlayer(Player player) { m_player = player; }

Q_SIGNALS:
    void played(halcyne::Haptics::Kind kind);

private:
    Haptics() = default;
    int m_counts[KindCount] = {};
    Player m_player = nullptr;
};

} // namespace halcyne
