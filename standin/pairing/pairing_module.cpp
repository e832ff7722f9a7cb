/*
 * Answers a parent's question about one pairing code, working from the store alone and changing
 * nothing itself. handle() leaves other paths alone, then checks session, method and code in that
 * order before it builds the reply.
 */
#include "pairing/pairing_module.h"

#include "account/account_module.h"

#include <algorithm>

namespace halcyne::standin {

namespace {

class PairingModule : public Module {
public:
    explicit PairingModule(FamilyStore &store) : m_store(store) {}

    std::optional<Response> handle(const Request &request) override
    {
        const QStringList p = request.segments();
        // api, v1, parent, devices, pairing, <code>
        if (p.size() != 6 || p[0] != QLatin1String("api") || p[1] != QLatin1String("v1")
            || p[2] != QLatin1String("parent") || p[3] != QLatin1String("devices")
            || p[4] != QLatin1String("pairing"))
            return std::nullopt;
        Account *account = nullptr;
        if (auto refused = requireSession(m_store, request, account))
            return *refused;
        if (request.method != "GET")
            return Response::error(405, QStringLiteral("method_not_allowed"), QStringLiteral("Method not allowed."));
        PairingCode *code = m_store.pairingCodeOf(account->familyId, p[5]);
        if (!code)
            return Response::error(404, QStringLiteral("not_found"), QStringLiteral("That pairing code is not known."));

        // The device stays null when the code is unused, or when its device is no longer in the
        // store or belongs to another family.
        Json device = nullptr;
        if (!code->usedByDeviceId.isEmpty())
            if (Device *d = m_store.device(code->usedByDeviceId); d && d->familyId == account->familyId)
                device = d->record;
        // A code past its end gives a negative difference, which is raised to 0.
        const qint64 left = std::max<qint64>(0, m_store.now().secsTo(code->expiresAt));
        // Used is tested before the time left, so a code used in time still reads "used" after its
        // end, not "expired".
        const char *status = code->used ? "used" : left > 0 ? "waiting" : "expired";
        return Response::json(Json{{"code", toJson(code->code)},
                                   {"status", status},
                                   {"expires_in", code->used ? 0 : left},
                                   {"device", device}});
    }

private:
    FamilyStore &m_store;
};

} // namespace

std::unique_ptr<Module> makePairingModule(FamilyStore &store)
{
    return std::make_unique<PairingModule>(store);
}

} // namespace halcyne::standin
