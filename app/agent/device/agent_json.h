#pragma once

#include <QString>
#include <QVariant>

#include <nlohmann/json.hpp>

namespace halcyne {

// The agent's JSON: keeps members in the order they were written or received, so
// request bodies go out in the documented order and received objects are forwarded
// unchanged.
using Json = nlohmann::ordered_json;

// A device-channel value (codec kinds) as JSON; bytes become a list of numbers.
Json variantToJson(const QVariant &value);
// JSON as codec values (objects become QVariantMap, integers qint64).
QVariant jsonToVariant(const Json &value);

// The text form of a value: a string as it is, null as the empty text, anything else
// as its JSON text.
QString jsonTextForm(const Json &value);

inline QString qs(const std::string &text) { return QString::fromStdString(text); }
inline std::string ss(const QString &text) { return text.toStdString(); }

} // namespace halcyne
