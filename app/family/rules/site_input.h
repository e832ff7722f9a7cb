#pragma once

// Turns what a parent types into a site list ("HTTPS://WWW.Example.com/x") into the
// bare host name the list stores ("example.com"), or says why it cannot.

#include <QString>

#include <optional>

namespace halcyne {

struct SiteInput {
    // The host to store; empty when refused.
    QString host;
    // Why the text was refused, for the parent; empty when accepted.
    QString refusal;
    bool accepted() const { return !host.isEmpty(); }
};

// Parses the text as a web address (a scheme is optional) and keeps only its host:
// lower case, a leading "www." dropped, international names in their ASCII form. Refused:
// text that is not an address, an address with a port, an IP address, a name with fewer
// than two labels or a label that is not a valid host label, and a public suffix such
// as "co.uk" (from the system's public suffix list), which would cover many sites.
SiteInput normalizeSiteInput(const QString &typed);

// Whether the host is a public suffix (ICANN section of the system's list).
bool isPublicSuffix(const QString &asciiHost);

} // namespace halcyne
