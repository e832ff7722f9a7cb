#pragma once

#include <QString>

#include <optional>

namespace halcyne {

// The host name of a website a child typed ("HTTPS://Www.Example.COM/a?b" gives
// "www.example.com"): trimmed, given a scheme when it has none, parsed as a URL, its
// host taken, lower-cased and turned into its ASCII (IDNA) form. Text that does not
// name a host (no dot, too short, not a URL, an address with a bad label) gives none.
std::optional<QString> websiteHostFromInput(const QString &typed);

} // namespace halcyne
