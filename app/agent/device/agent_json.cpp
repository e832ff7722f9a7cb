/*
 * Turns a JSON value into text, keeping dump()'s quotes and escapes off plain strings.
 */
#include "agent/device/agent_json.h"

namespace halcyne {

QString jsonTextForm(const Json &value)
{
    if (value.is_null())
        return {};
    if (value.is_string())
        return qs(value.get<std::string>());
    return qs(value.dump());
}

} // namespace halcyne
