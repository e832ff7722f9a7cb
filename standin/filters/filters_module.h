#pragma once

// The stand-in's filter database: "filters/latest.json" (the manifest), its ".sig"
// (standard base64 of the Ed25519 signature over the manifest bytes, made with the
// stand-in's filter TEST key) and one file per category under "filters/".

#include "core/standin_server.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

namespace halcyne::standin {

class FiltersModule : public Module {
public:
    struct Category {
        QString name;     // the manifest's key
        QString file;     // the manifest's "file"
        QByteArray bytes; // what "filters/<file>" serves
        // The manifest's "sha256"; empty means the true lower-case hex digest.
        QString sha256Override;
    };

    // Version 5 with three small categories, signed with the filter test key.
    FiltersModule();

    qint64 version = 5;
    std::vector<Category> categories;
    // The seed that signs the manifest (32 bytes); default the filter test key.
    QByteArray signingSeed;

    // The manifest bytes exactly as served, and its signature text.
    QByteArray manifest() const;
    QByteArray signature() const;

    std::optional<Response> handle(const Request &request) override;
};

// The filter TEST key's seed (32 bytes), as in standin/keys/test-filter.seed.
QByteArray standinFilterTestSeed();
// Standard base64 Ed25519 signature of message with a 32-byte seed.
QByteArray signWithSeed(const QByteArray &seed, const QByteArray &message);

std::unique_ptr<Module> makeFiltersModule(FamilyStore &store);

} // namespace halcyne::standin
