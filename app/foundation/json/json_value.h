#pragma once

#include <QVariant>

#include <nlohmann/json.hpp>

namespace halcyne {

// The app's JSON value. Objects keep their members in the order they were written or
// received: request bodies go out in their documented order and replies are read in
// document order.
using Json = nlohmann::ordered_json;

// JSON as Qt values for QML and the device channel: objects become QVariantMap (which
// sorts its keys; use the object itself where order matters), arrays QVariantList,
// integers qint64 (unsigned ones too large for it become double), null a null QVariant
// that QML reads as null.
QVariant jsonToVariant(const Json &value);

// Qt values (from QML or the device channel) as JSON. QML hands every number over as a
// double: whole ones go out as integers. Bytes become a list of numbers. Anything that
// converts to a map or a list is written as one; other values as their text.
Json jsonFromVariant(const QVariant &value);

} // namespace halcyne
