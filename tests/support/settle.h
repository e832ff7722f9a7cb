#pragma once

// Waiting for a view to come to rest instead of sleeping a fixed time: a view has
// settled when none of its one-shot motion is under way, that is, no animation that
// runs a finite number of loops and no single-shot timer (such as an entrance's start
// delay) is running. Endless animations (a pulse, a shimmer, a spinner) never end and
// do not count.

#include <QQuickItem>

namespace halcyne::test {

inline bool isOneShotMotionRunning(const QObject *object)
{
    const QMetaObject *meta = object->metaObject();
    const int running = meta->indexOfProperty("running");
    if (running < 0 || !meta->property(running).read(object).toBool())
        return false;
    const int loops = meta->indexOfProperty("loops");
    if (loops >= 0 && QByteArray(meta->className()).contains("Animation"))
        return meta->property(loops).read(object).toInt() > 0;
    const int repeat = meta->indexOfProperty("repeat");
    if (repeat >= 0 && QByteArray(meta->className()).contains("Timer"))
        return !meta->property(repeat).read(object).toBool();
    return false;
}

// Whether `test` holds for the object or for anything under it.
template <typename Test>
bool anyInTree(const QObject *object, const Test &test)
{
    if (test(object))
        return true;
    for (const QObject *child : object->children())
        if (anyInTree(child, test))
            return true;
    // Delegates of repeaters and views have a visual parent but no object parent.
    if (const auto *item = qobject_cast<const QQuickItem *>(object))
        for (const QQuickItem *child : item->childItems())
            if (child->parent() != object && anyInTree(child, test))
                return true;
    return false;
}

inline bool hasOneShotMotion(const QObject *object)
{
    return anyInTree(object, isOneShotMotionRunning);
}

inline bool settled(const QQuickItem *root)
{
    return root && !hasOneShotMotion(root);
}

} // namespace halcyne::test
