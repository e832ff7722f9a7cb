#pragma once

// The stand-in service's in-memory state: accounts and their sessions, one family per
// account, children with their policy documents, pairing codes, devices, the
// children's requests, alerts and activity events.
//
// Plain data with plain accessors. Pointers returned by the lookups stay valid until
// the record is removed (records are held by unique_ptr); single-threaded, see
// standin_server.h. Records the parent side reads as JSON (devices, requests, alerts,
// events) keep that JSON in `record`, so a module can add members freely.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace halcyne::standin {

using Json = nlohmann::ordered_json;

Json toJson(const QString &text);
QString fromJson(const Json &value); // text member, or empty when not a string
QString isoText(const QDateTime &time); // UTC, "2026-01-02T03:04:05Z"

struct Account {
    QString id;
    QString email; // stored lower-cased
    QString name;
    QString country;
    QString timeZone;
    QByteArray passwordSalt;
    QByteArray passwordHash;
    bool verified = false;
    QString verifyCode; // pending e-mail verification code
    QString resetCode;  // pending password reset code
    QDateTime resetCodeExpiresAt;
    QString familyId;
    QByteArray pinSalt;
    QByteArray pinHash; // empty: no parent PIN set
    Json notify = Json::object(); // alert kind -> {"push": bool, "email": bool}
    QDateTime createdAt;
};

struct Family {
    QString id;
    QString ownerAccountId;
};

struct Child {
    QString id;
    QString familyId;
    QString name;
    QString ageBand;
    QString level;
    Json policy;   // the policy document {"time", "apps", "web"}
    int policyVersion = 1;
    int extraMinutesToday = 0; // given on extraMinutesDay; read it through family_day.h
    QDate extraMinutesDay;     // the family's day the extra minutes are for
    QDateTime createdAt;
};

struct PairingCode {
    QString code;
    QString familyId;
    std::optional<QString> childId;
    QDateTime expiresAt;
    bool used = false;
    QString usedByDeviceId; // the device that registered with the code, once used
};

struct Device {
    QString id;
    QString familyId;
    Json record = Json::object(); // what the parent's device list shows ("id", "name", "child_id", ...)
    Json priv = Json::object();   // device-side data the parent never sees (keys, secrets)
    QByteArray unlockSecret; // seeds the rotating unlock code
};

struct ChildRequest {
    QString id;
    QString familyId;
    QString childId;
    QString deviceId;
    Json record = Json::object(); // what the parent's request list shows; "status" "pending"/"approved"/"denied"/"expired"
};

struct Alert {
    QString id;
    QString familyId;
    Json record = Json::object(); // "id", "kind", "title", "body", "child_id", "at", "read"
};

struct Event {
    QString id;
    QString familyId;
    QString childId;
    Json record = Json::object(); // "id", "kind", "subject", "category", "device", "child_id", "at"
};

class FamilyStore {
public:
    FamilyStore();

    // The service's clock; tests may pin it.
    QDateTime now() const;
    void setNow(std::optional<QDateTime> fixed) { m_fixedNow = std::move(fixed); }

    // A fresh id "<prefix>_<16 hex>".
    static QString newId(const QString &prefix);
    // A fresh code of `digits` decimal digits.
    static QString newDigits(int digits);

    // Accounts. Passwords are kept only as salted hashes.
    Account &createAccount(const QString &email, const QString &password, const QString &name,
                           const QString &country, const QString &timeZone);
    Account *accountByEmail(const QString &email);
    Account *account(const QString &id);
    bool checkPassword(const Account &account, const QString &password) const;
    void setPassword(Account &account, const QString &password);
    bool checkPin(const Account &account, const QString &pin) const;
    void setPin(Account &account, const QString &pin);
    void removeAccount(const QString &id); // with its sessions, family and everything in it

    // Sessions.
    QString createSession(const QString &accountId);
    Account *accountForSession(const QString &token);
    void endSession(const QString &token);
    void endSessionsOf(const QString &accountId);

    Family *family(const QString &id);

    // Children, in the order they were added.
    Child &addChild(const QString &familyId, const QString &name, const QString &ageBand,
                    const QString &level);
    Child *child(const QString &id);
    QList<Child *> children(const QString &familyId);
    // Replaces the policy and raises its version by one.
    void setPolicy(Child &child, Json policy);
    static Json defaultPolicy(const QString &level);

    // Pairing codes. A new code differs from every code still live in any family.
    PairingCode &createPairingCode(const QString &familyId, std::optional<QString> childId,
                                   int validSeconds = 600);
    // A code that exists, is unused and has not expired.
    PairingCode *validPairingCode(const QString &code);
    // The family's newest code with that text, used or not, expired or not.
    PairingCode *pairingCodeOf(const QString &familyId, const QString &code);
    // Wrong pairing codes one client address may send within a minute; past that its
    // registrations by code are refused with "rate_limited" until the minute has passed.
    // Tests that guess codes on purpose may change it.
    int wrongPairingCodesPerMinute = 10;

    // Devices, in the order they were added.
    Device &addDevice(const QString &familyId, Json record);
    Device *device(const QString &id);
    // The device's current unlock code and the seconds it stays valid: by default the
    // code its policy lets it accept (deviceUnlockCode of unlock_code.h); a test may set
    // unlockCodeProvider to hand out others.
    std::pair<QString, int> unlockCodeFor(Device &device);
    std::function<std::pair<QString, int>(Device &)> unlockCodeProvider;
    QList<Device *> devices(const QString &familyId);
    void removeDevice(const QString &id);

    ChildRequest &addRequest(const QString &familyId, const QString &childId,
                             const QString &deviceId, Json record);
    ChildRequest *request(const QString &id);
    QList<ChildRequest *> requests(const QString &familyId); // newest first

    Alert &addAlert(const QString &familyId, Json record);
    QList<Alert *> alerts(const QString &familyId); // newest first
    void markAlertsRead(const QString &familyId);

    Event &addEvent(const QString &familyId, const QString &childId, Json record);
    QList<Event *> events(const QString &familyId); // newest first

    // Removes history; returns how many of each were removed.
    int clearRequests(const QString &familyId, const std::optional<QString> &childId);
    int clearAlerts(const QString &familyId, const std::optional<QString> &childId);
    int clearEvents(const QString &familyId, const std::optional<QString> &childId);

    // A demo family to try the app: a verified parent with two children, a device and
    // some history. Returns the parent account.
    Account &seedDemoFamily(const QString &email, const QString &password);

private:
    std::vector<std::unique_ptr<Account>> m_accounts;
    std::vector<std::pair<QString, QString>> m_sessions; // token, account id
    std::vector<std::unique_ptr<Family>> m_families;
    std::vector<std::unique_ptr<Child>> m_children;
    std::vector<std::unique_ptr<PairingCode>> m_pairingCodes;
    std::vector<std::unique_ptr<Device>> m_devices;
    std::vector<std::unique_ptr<ChildRequest>> m_requests;
    std::vector<std::unique_ptr<Alert>> m_alerts;
    std::vector<std::unique_ptr<Event>> m_events;
    std::optional<QDateTime> m_fixedNow;
};

} // namespace halcyne::standin
