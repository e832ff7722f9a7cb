#pragma once

#include <QVariant>

#include <nlohmann/json.hpp>

#include <string_view>

namespace halcyne {

// The app's JSON value. Objects keep their members in the order they were written or
// received: request bodies go out in their documented order and replies are read in
// document order.
using Json = nlohmann::ordered_json;

// The deepest nesting of arrays and objects accepted from outside. Copying, printing
// and converting a value recurse once per level, so far deeper input would overflow
// the stack; no reply or stored value of this app comes near this limit.
inline constexpr int kMaxJsonDepth = 128;

// Parses JSON text from outside the process (a reply, a stored value, the native
// side). Text that is not JSON (malformed UTF-8 included) or that nests deeper than
// kMaxJsonDepth gives a discarded value (is_discarded()); never throws.
Json parseJsonText(std::string_view text);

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
