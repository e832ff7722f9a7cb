#pragma once

#include <QString>
#include <QVariant>

#include "foundation/json/json_value.h"

namespace halcyne {

// The agent's JSON is the app's (members kept in order); jsonFromVariant turns a
// device-channel value into it.

// The text form of a value: a string as it is, null as the empty text, anything else
// as its JSON text.
QString jsonTextForm(const Json &value);

inline QString qs(const std::string &text) { return QString::fromStdString(text); }
inline std::string ss(const QString &text) { return text.toStdString(); }

} // namespace halcyne
