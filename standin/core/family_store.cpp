#include "family_store.h"
#include "family_day.h"
#include "unlock_code.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QPasswordDigestor>
#include <QRandomGenerator>

#include <algorithm>

namespace halcyne::standin {

namespace {

QByteArray randomBytes(int n)
{
    QByteArray bytes(n, Qt::Uninitialized);
    // The array starts uninitialized, so the loop has to fill it to the end. bounded(256) gives 0
    // to 255, the full range of a byte.
    for (int i = 0; i < n; ++i)
        bytes[i] = char(QRandomGenerator::system()->bounded(256));
    return bytes;
}

// Passwords and PINs share this derivation. Changing the hash, the 2000 rounds or the 32-byte
// length would make stored hashes stop matching.
QByteArray derive(const QString &secret, const QByteArray &salt)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, secret.toUtf8(), salt,
                                              2000, 32);
}

template <typename T>
T *findById(const std::vector<std::unique_ptr<T>> &items, const QString &id)
{
    // A linear search that returns null when nothing matches. The list keeps ownership, so the
    // pointer must not be deleted or kept past the record's removal.
    for (const auto &item : items)
        if (item->id == id)
            return item.get();
    return nullptr;
}

template <typename T>
QList<T *> inFamily(const std::vector<std::unique_ptr<T>> &items, const QString &familyId,
                    bool newestFirst)
{
    QList<T *> out;
    for (const auto &item : items)
        if (item->familyId == familyId)
            out.append(item.get());
    // "Newest" means added last: the order of the list is reversed and no time is compared.
    if (newestFirst)
        std::reverse(out.begin(), out.end());
    return out;
}

template <typename T, typename Pred>
int eraseIf(std::vector<std::unique_ptr<T>> &items, Pred pred)
{
    const auto before = items.size();
    // remove_if moves the kept pointers forward and erase drops the tail, so surviving records
    // keep their addresses. With five items and two matches, three remain and 2 is returned.
    items.erase(std::remove_if(items.begin(), items.end(),
                               [&](const std::unique_ptr<T> &item) { return pred(*item); }),
                items.end());
    return int(before - items.size());
}

// The record with "id" as its first member.
Json withIdFirst(const QString &id, Json record)
{
    Json out = Json::object();
    out["id"] = id.toStdString();
    for (auto &[key, value] : record.items())
        if (key != "id")
            out[key] = std::move(value);
    return out;
}

} // namespace

Json toJson(const QString &text) { return text.toStdString(); }

QString fromJson(const Json &value)
{
    // Null, numbers and other types become an empty string instead of throwing, which lets callers
    // pass optional members straight in.
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

QString isoText(const QDateTime &time)
{
    // Written in UTC with whole seconds and a trailing "Z", a form that the Qt::ISODate parsing
    // used for requests reads back.
    return time.toUTC().toString(Qt::ISODate);
}

FamilyStore::FamilyStore() = default;

QDateTime FamilyStore::now() const
{
    // Expiry times and creation stamps go through this method, so setting a fixed time moves them
    // all together.
    return m_fixedNow ? *m_fixedNow : QDateTime::currentDateTimeUtc();
}

QString FamilyStore::newId(const QString &prefix)
{
    // Eight random bytes become sixteen hex digits after the prefix, as in "acc_" plus sixteen
    // digits.
    return prefix + QLatin1Char('_') + QString::fromLatin1(randomBytes(8).toHex());
}

QString FamilyStore::newDigits(int digits)
{
    QString code;
    // Built as text, digit by digit, so that leading zeros survive: a code such as "004213" must
    // keep its six places.
    for (int i = 0; i < digits; ++i)
        code.append(QChar(u'0' + QRandomGenerator::system()->bounded(10)));
    return code;
}

Account &FamilyStore::createAccount(const QString &email, const QString &password,
                                    const QString &name, const QString &country,
                                    const QString &timeZone)
{
    auto account = std::make_unique<Account>();
    account->id = newId(QStringLiteral("acc"));
    // Must stay the same normalization as in accountByEmail, or the account could not be found by
    // its own address.
    account->email = email.trimmed().toLower();
    account->name = name;
    account->country = country;
    account->timeZone = timeZone;
    account->createdAt = now();
    setPassword(*account, password);
    auto family = std::make_unique<Family>();
    family->id = newId(QStringLiteral("fam"));
    // Account and family refer to each other by id, so both ids must be set before the two
    // pointers are moved into their lists.
    family->ownerAccountId = account->id;
    account->familyId = family->id;
    // New accounts start with push on and e-mail off for each of these kinds.
    for (const char *kind : {"device_registered", "device_removed", "protection_off", "tamper",
                             "pin_failed", "web_blocked", "app_blocked", "limit_reached", "request",
                             "security", "device_silent"})
        account->notify[kind] = Json{{"push", true}, {"email", false}};
    m_families.push_back(std::move(family));
    m_accounts.push_back(std::move(account));
    return *m_accounts.back();
}

Account *FamilyStore::accountByEmail(const QString &email)
{
    const QString wanted = email.trimmed().toLower();
    for (const auto &account : m_accounts)
        if (account->email == wanted)
            return account.get();
    return nullptr;
}

Account *FamilyStore::account(const QString &id) { return findById(m_accounts, id); }

bool FamilyStore::checkPassword(const Account &account, const QString &password) const
{
    // An empty hash means that no password is set and refuses any input, the empty one included.
    return !account.passwordHash.isEmpty() && derive(password, account.passwordSalt) == account.passwordHash;
}

void FamilyStore::setPassword(Account &account, const QString &password)
{
    // A fresh salt on each change gives the same password a different hash. Open sessions are left
    // alone; a caller that wants them closed uses endSessionsOf.
    account.passwordSalt = randomBytes(16);
    account.passwordHash = derive(password, account.passwordSalt);
}

bool FamilyStore::checkPin(const Account &account, const QString &pin) const
{
    // createAccount sets no PIN, so this stays false for a new account until setPin has been
    // called.
    return !account.pinHash.isEmpty() && derive(pin, account.pinSalt) == account.pinHash;
}

void FamilyStore::setPin(Account &account, const QString &pin)
{
    account.pinSalt = randomBytes(16);
    account.pinHash = derive(pin, account.pinSalt);
}

void FamilyStore::removeAccount(const QString &id)
{
    Account *acc = account(id);
    if (!acc)
        return;
    const QString familyId = acc->familyId;
    endSessionsOf(id);
    eraseIf(m_children, [&](const Child &c) { return c.familyId == familyId; });
    eraseIf(m_pairingCodes, [&](const PairingCode &c) { return c.familyId == familyId; });
    eraseIf(m_devices, [&](const Device &d) { return d.familyId == familyId; });
    eraseIf(m_requests, [&](const ChildRequest &r) { return r.familyId == familyId; });
    eraseIf(m_alerts, [&](const Alert &a) { return a.familyId == familyId; });
    eraseIf(m_events, [&](const Event &e) { return e.familyId == familyId; });
    eraseIf(m_families, [&](const Family &f) { return f.id == familyId; });
    eraseIf(m_accounts, [&](const Account &a) { return a.id == id; });
}

QString FamilyStore::createSession(const QString &accountId)
{
    // Twenty-four random bytes make a token of 48 hex digits. An account may hold several sessions
    // at once, and no expiry is stored with them.
    const QString token = QString::fromLatin1(randomBytes(24).toHex());
    m_sessions.emplace_back(token, accountId);
    return token;
}

Account *FamilyStore::accountForSession(const QString &token)
{
    // An empty token, as from a request without a session, is turned away before the search. A
    // token whose account is gone also ends in null.
    if (token.isEmpty())
        return nullptr;
    for (const auto &[t, accountId] : m_sessions)
        if (t == token)
            return account(accountId);
    return nullptr;
}

void FamilyStore::endSession(const QString &token)
{
    std::erase_if(m_sessions, [&](const auto &s) { return s.first == token; });
}

void FamilyStore::endSessionsOf(const QString &accountId)
{
    std::erase_if(m_sessions, [&](const auto &s) { return s.second == accountId; });
}

Family *FamilyStore::family(const QString &id) { return findById(m_families, id); }

Child &FamilyStore::addChild(const QString &familyId, const QString &name, const QString &ageBand,
                             const QString &level)
{
    auto child = std::make_unique<Child>();
    child->id = newId(QStringLiteral("chd"));
    child->familyId = familyId;
    child->name = name;
    child->ageBand = ageBand;
    child->level = level;
    // The policy is a copy made from the level at this point; changing the level later does not
    // rebuild it.
    child->policy = defaultPolicy(level);
    child->policyVersion = 1;
    child->createdAt = now();
    m_children.push_back(std::move(child));
    return *m_children.back();
}

Child *FamilyStore::child(const QString &id) { return findById(m_children, id); }

QList<Child *> FamilyStore::children(const QString &familyId)
{
    return inFamily(m_children, familyId, false);
}

void FamilyStore::setPolicy(Child &child, Json policy)
{
    child.policy = std::move(policy);
    // Goes up on each call, even when the new policy equals the old one, so code that changes a
    // policy should come through here for the version to follow.
    ++child.policyVersion;
}

Json FamilyStore::defaultPolicy(const QString &level)
{
    // Any level other than "strict" or "relaxed", including a misspelled one, gets the middle
    // settings.
    const bool strict = level == QLatin1String("strict");
    const bool light = level == QLatin1String("relaxed");
    Json daily = Json::object();
    for (const char *day : {"mon", "tue", "wed", "thu", "fri"})
        daily[day] = light ? Json(nullptr) : Json(strict ? 60 : 120);
    for (const char *day : {"sat", "sun"})
        daily[day] = light ? Json(nullptr) : Json(strict ? 120 : 180);
    Json bedtime = {{"id", "s1"},
                    {"kind", "bedtime"},
                    {"name", "Bedtime"},
                    {"days", Json::array({"mon", "tue", "wed", "thu", "fri", "sat", "sun"})},
                    {"start", strict ? "20:30" : "21:30"},
                    {"end", "07:00"},
                    {"allow", Json::array()}};
    Json appCategories = Json::object();
    for (const char *cat : {"games", "social", "communication", "entertainment", "browsers",
                            "education", "productivity", "other"})
        appCategories[cat] = Json{{"mode", "allow"}, {"minutes", 0}};
    // These lines overwrite entries that the loop has set to "allow", so they must follow it.
    // Strict ends with games limited to 30 minutes and social apps blocked.
    if (!light)
        appCategories["games"] = Json{{"mode", "limit"}, {"minutes", strict ? 30 : 60}};
    if (strict)
        appCategories["social"] = Json{{"mode", "block"}, {"minutes", 0}};
    Json webCategories = Json::object();
    for (const char *cat : {"adult", "gambling", "violence", "drugs", "dating", "hate", "social",
                            "gaming", "streaming", "shopping", "proxy", "ads"}) {
        const std::string c = cat;
        // Five categories are blocked at every level. The middle level adds violence and dating
        // for seven, and strict adds social and shopping for nine. The comparison needs
        // std::string, because comparing the bare pointers would not compare the text.
        const bool always = c == "adult" || c == "gambling" || c == "drugs" || c == "hate"
                            || c == "proxy";
        const bool blocked = always || (!light && (c == "violence" || c == "dating"))
                             || (strict && (c == "social" || c == "shopping"));
        webCategories[cat] = blocked ? "block" : "allow";
    }
    return Json{{"time", {{"daily", daily}, {"schedules", Json::array({bedtime})}}},
                {"apps", {{"categories", appCategories}, {"rules", Json::array()}}},
                {"web",
                 {{"categories", webCategories},
                  {"unknown", strict ? "block" : "allow"},
                  {"safe_search", !light},
                  {"youtube", strict ? "strict" : (light ? "off" : "moderate")},
                  {"block", Json::array()},
                  {"allow", Json::array()}}}};
}

PairingCode &FamilyStore::createPairingCode(const QString &familyId, std::optional<QString> childId,
                                            int validSeconds)
{
    auto code = std::make_unique<PairingCode>();
    // A code must name one family only while it can be used.
    do
        code->code = newDigits(6);
    while (validPairingCode(code->code));
    code->familyId = familyId;
    code->childId = std::move(childId);
    code->expiresAt = now().addSecs(validSeconds);
    m_pairingCodes.push_back(std::move(code));
    return *m_pairingCodes.back();
}

PairingCode *FamilyStore::pairingCodeOf(const QString &familyId, const QString &code)
{
    // Searched from the newest back, because digits can repeat once an earlier code is spent. It
    // returns used and expired codes too, so callers have to check the state themselves.
    for (auto it = m_pairingCodes.rbegin(); it != m_pairingCodes.rend(); ++it)
        if ((*it)->familyId == familyId && (*it)->code == code)
            return it->get();
    return nullptr;
}

PairingCode *FamilyStore::validPairingCode(const QString &code)
{
    // The expiry must lie strictly ahead: a code valid for 600 seconds is refused from the 600th
    // second on, and one made with zero seconds never works.
    for (const auto &c : m_pairingCodes)
        if (c->code == code && !c->used && c->expiresAt > now())
            return c.get();
    return nullptr;
}

Device &FamilyStore::addDevice(const QString &familyId, Json record)
{
    auto device = std::make_unique<Device>();
    // A string "id" in the record is kept as it is, with no check for a duplicate; otherwise a new
    // one is made. This has to be read before the record is moved below.
    device->id = record.contains("id") && record["id"].is_string()
                     ? fromJson(record["id"])
                     : newId(QStringLiteral("dev"));
    device->familyId = familyId;
    device->record = withIdFirst(device->id, std::move(record));
    // Each device gets its own secret, from which unlockCodeFor derives the code unless a provider
    // is set.
    device->unlockSecret = randomBytes(32);
    m_devices.push_back(std::move(device));
    return *m_devices.back();
}

Device *FamilyStore::device(const QString &id) { return findById(m_devices, id); }

std::pair<QString, int> FamilyStore::unlockCodeFor(Device &device)
{
    // A provider, when set, replaces the built-in code entirely; the device's secret and the
    // store's clock are then not used here.
    if (unlockCodeProvider)
        return unlockCodeProvider(device);
    return deviceUnlockCode(device.unlockSecret, now());
}

QList<Device *> FamilyStore::devices(const QString &familyId)
{
    return inFamily(m_devices, familyId, false);
}

void FamilyStore::removeDevice(const QString &id)
{
    eraseIf(m_devices, [&](const Device &d) { return d.id == id; });
}

ChildRequest &FamilyStore::addRequest(const QString &familyId, const QString &childId,
                                      const QString &deviceId, Json record)
{
    auto request = std::make_unique<ChildRequest>();
    request->id = newId(QStringLiteral("req"));
    request->familyId = familyId;
    request->childId = childId;
    request->deviceId = deviceId;
    request->record = withIdFirst(request->id, std::move(record));
    // A caller may add a request that is already answered; without a status it starts as pending.
    if (!request->record.contains("status"))
        request->record["status"] = "pending";
    m_requests.push_back(std::move(request));
    return *m_requests.back();
}

ChildRequest *FamilyStore::request(const QString &id)
{
    // Expiry is applied before the pointer is handed out, so a caller sees "expired" and not an
    // outdated "pending". An unknown id gives null.
    ChildRequest *request = findById(m_requests, id);
    if (request)
        expireIfOverdue(*this, *request);
    return request;
}

QList<ChildRequest *> FamilyStore::requests(const QString &familyId)
{
    const QList<ChildRequest *> list = inFamily(m_requests, familyId, true);
    // The pointers lead to the stored requests, so the change of status is kept and not just shown
    // in this list.
    for (ChildRequest *request : list)
        expireIfOverdue(*this, *request);
    return list;
}

Alert &FamilyStore::addAlert(const QString &familyId, Json record)
{
    auto alert = std::make_unique<Alert>();
    alert->id = newId(QStringLiteral("alr"));
    alert->familyId = familyId;
    alert->record = withIdFirst(alert->id, std::move(record));
    // Defaults fill gaps only: an alert with its own "read" or "at" keeps them, which allows
    // adding one dated in the past.
    if (!alert->record.contains("read"))
        alert->record["read"] = false;
    if (!alert->record.contains("at"))
        alert->record["at"] = toJson(isoText(now()));
    m_alerts.push_back(std::move(alert));
    return *m_alerts.back();
}

QList<Alert *> FamilyStore::alerts(const QString &familyId)
{
    return inFamily(m_alerts, familyId, true);
}

void FamilyStore::markAlertsRead(const QString &familyId)
{
    for (Alert *alert : alerts(familyId))
        alert->record["read"] = true;
}

Event &FamilyStore::addEvent(const QString &familyId, const QString &childId, Json record)
{
    auto event = std::make_unique<Event>();
    event->id = newId(QStringLiteral("evt"));
    event->familyId = familyId;
    event->childId = childId;
    event->record = withIdFirst(event->id, std::move(record));
    // Always overwritten from the argument, so the record and the childId field used by
    // clearEvents cannot disagree. An empty id is written as null.
    event->record["child_id"] = childId.isEmpty() ? Json(nullptr) : toJson(childId);
    for (const char *key : {"subject", "category", "device"})
        if (!event->record.contains(key))
            event->record[key] = key == std::string("subject") ? Json("") : Json(nullptr);
    if (!event->record.contains("at"))
        event->record["at"] = toJson(isoText(now()));
    m_events.push_back(std::move(event));
    return *m_events.back();
}

QList<Event *> FamilyStore::events(const QString &familyId)
{
    return inFamily(m_events, familyId, true);
}

int FamilyStore::clearRequests(const QString &familyId, const std::optional<QString> &childId)
{
    // One reading serves the whole pass, so all requests are judged against the same moment. The
    // local name hides the method, hence the explicit this.
    const QDateTime now = this->now();
    return eraseIf(m_requests, [&](const ChildRequest &r) {
        // Without a child id the whole family is covered; with one, requests of other children
        // stay.
        if (r.familyId != familyId || (childId && r.childId != *childId))
            return false;
        const std::string status = r.record.value("status", std::string());
        // A request still waiting for an answer is never cleared.
        if (status == "pending")
            return false;
        // An approval that is still running (an unlock until a later time) is kept.
        if (status == "approved") {
            // An approval valid until 18:00 is kept at 17:30 and cleared from 18:00 on. A null or
            // unreadable time gives an invalid date, so that approval is cleared at once.
            const QDateTime until = QDateTime::fromString(fromJson(r.record.value("valid_until", Json())), Qt::ISODate);
            if (until.isValid() && until > now)
                return false;
        }
        return true;
    });
}

int FamilyStore::clearAlerts(const QString &familyId, const std::optional<QString> &childId)
{
    return eraseIf(m_alerts, [&](const Alert &a) {
        // The child of an alert is read from its JSON record. Clearing for one child therefore
        // leaves alerts with a null "child_id", such as those for a shared device.
        return a.familyId == familyId
               && (!childId || fromJson(a.record.value("child_id", Json())) == *childId);
    });
}

int FamilyStore::clearEvents(const QString &familyId, const std::optional<QString> &childId)
{
    return eraseIf(m_events, [&](const Event &e) {
        // Events are matched on their childId field. As with the other clear methods, the result
        // is the number removed, and 0 when nothing matched.
        return e.familyId == familyId && (!childId || e.childId == *childId);
    });
}

} // namespace halcyne::standin
