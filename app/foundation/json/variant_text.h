#pragma once

// Reading texts out of a service reply once it is Qt values (jsonToVariant).

#include <QString>
#include <QVariant>

#include <cmath>

namespace halcyne {

// The value when it is a string; empty for anything else (a number, null, a list), so
// a reply with a wrong type never shows as made-up text.
inline QString textOf(const QVariant &value)
{
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

// A number as the service wrote it: a whole number without a fraction ("3", not "3.0").
inline QString wholeNumberText(const QVariant &value)
{
    if (value.typeId() == QMetaType::Double) {
        const double d = value.toDouble();
        if (d == std::floor(d) && std::abs(d) < 1e15)
            return QString::number(qint64(d));
    }
    return value.toString();
}

} // namespace halcyne
