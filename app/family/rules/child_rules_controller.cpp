/*
 * Keeps a working copy of one child's rules as a JSON document, edits it and saves it against the
 * version it was loaded with. Setters and dialog flows change the document through edit, which
 * counts the change and has refreshRows rebuild the list models from it. Unsaved work is tracked
 * by comparing m_editCount with m_cleanEditCount rather than by comparing documents. m_generation
 * changes when another document takes the place of the current one, so a save or dialog that began
 * earlier can tell that its result no longer fits. Requests run as coroutines and test that the
 * controller still exists before they store a result.
 */
#include "child_rules_controller.h"

#include "foundation/cloud/parent_api_client.h"
#include "foundation/format/duration_format.h"
#include "foundation/ui/presenters.h"
#include "policy_document.h"
#include "site_input.h"

#include <QCoroSignal>
#include <QDateTime>
#include <QDebug>
#include <QUrl>

namespace halcyne {

using namespace policy;

namespace {

const QUrl kChoiceDialog(QStringLiteral("qrc:/Halcyne/RulesChoiceDialog.qml"));
const QUrl kTimeDialog(QStringLiteral("qrc:/Halcyne/ScheduleTimeDialog.qml"));
const QUrl kAppPicker(QStringLiteral("qrc:/Halcyne/AppPickerDialog.qml"));

const QString kSavedMessage = QStringLiteral("Saved. Devices pick it up within a minute.");
// A position in this table is what youtubeIndex returns and setYoutubeIndex takes, so the order
// must match the order of the choices on the page.
const char *const kYoutubeModes[] = {"off", "moderate", "strict"};

QVariantMap option(const QString &label, const QVariant &value)
{
    return {{QStringLiteral("label"), label}, {QStringLiteral("value"), value}};
}

// Builds the choices for the time dialog. "No limit" has the value -1 and not null, because the
// callers read a null or invalid answer as a dialog closed without a choice.
QVariantList dailyMinuteOptions(bool withNoLimit)
{
    QVariantList options;
    if (withNoLimit)
        options.append(option(QStringLiteral("No limit"), -1));
    for (int minutes : kDailyMinutePresets)
        options.append(option(formatMinutes(minutes), minutes));
    return options;
}

// Accepts exactly "HH:MM" from 00:00 to 23:59. The length is tested first so the fixed positions
// exist. The digit tests are needed besides toInt, which takes a sign: "+7:30" would otherwise
// pass as 7:30. "7:30" fails on its length and "24:00" on the hour.
bool isClockText(const QString &text)
{
    if (text.size() != 5 || text[2] != QLatin1Char(':'))
        return false;
    bool okH = false, okM = false;
    const int h = text.left(2).toInt(&okH);
    const int m = text.mid(3).toInt(&okM);
    return okH && okM && text[0].isDigit() && text[1].isDigit() && text[3].isDigit() && text[4].isDigit()
           && h >= 0 && h < 24 && m >= 0 && m < 60;
}

// Finds a schedule by position and confirms it by id. A row on screen may be out of date when the
// user acts on it: if schedule 0 was removed, index 1 now means another schedule, the ids differ
// and the caller gets null instead of changing the wrong one. The pointer leads into the document
// and holds until the list changes.
Json *scheduleAt(Json &doc, int index, const QString &id)
{
    // Looked up through memberOf first, because operator[] on a document that can be changed would
    // insert a missing "time" or "schedules" as null.
    if (!memberOf(memberOf(doc, "time"), "schedules").is_array())
        return nullptr;
    Json &list = doc["time"]["schedules"];
    if (index < 0 || std::size_t(index) >= list.size())
        return nullptr;
    Json &schedule = list[std::size_t(index)];
    if (!schedule.is_object() || textOf(memberOf(schedule, "id")) != id)
        return nullptr;
    return &schedule;
}

} // namespace

// The role names listed here must match the keys that refreshRows writes into its rows. The clock
// is held as a function, so it is read anew for each new schedule id.
ChildRulesController::ChildRulesController(QObject *parent)
    : QObject(parent),
      m_nowMs([] { return QDateTime::currentMSecsSinceEpoch(); }),
      m_daily(new RowsModel({"key", "label", "valueText", "noLimit"}, this)),
      m_schedules(new RowsModel({"scheduleId", "name", "bedtime", "startText", "endText", "days", "note"}, this)),
      m_appCategories(new RowsModel({"key", "label", "mode", "modeIndex", "subtitle"}, this)),
      m_appRules(new RowsModel({"app", "platform", "name", "subtitle"}, this)),
      m_webCategories(new RowsModel({"key", "label", "blocked", "subtitle"}, this)),
      m_blockedSites(new RowsModel({"host"}, this)),
      m_allowedSites(new RowsModel({"host"}, this))
{
}

ChildRulesController::~ChildRulesController() = default;

// Stores the id for later requests but starts none; the owner calls reload when it is ready.
void ChildRulesController::setChildId(const QString &id)
{
    if (id == m_childId)
        return;
    m_childId = id;
    Q_EMIT childIdChanged();
}

QString ChildRulesController::saveLabel() const
{
    return saving() ? QStringLiteral("Saving…") : QStringLiteral("Save changes");
}

bool ChildRulesController::unknownBlocked() const
{
    return m_doc && unknownSitesBlocked(*m_doc);
}

bool ChildRulesController::safeSearch() const
{
    return m_doc && safeSearchOn(*m_doc);
}

// Without a document, or with a mode that isn't in the table, the index is 0, which is "off".
int ChildRulesController::youtubeIndex() const
{
    const QString mode = m_doc ? youtubeMode(*m_doc) : QStringLiteral("off");
    for (int i = 0; i < 3; ++i)
        if (mode == QLatin1String(kYoutubeModes[i]))
            return i;
    return 0;
}

QStringList ChildRulesController::screenTimeGaps() const
{
    return m_doc ? listScreenTimeGaps(memberOf(*m_doc, "web")) : QStringList();
}

// Takes over a document that is already at hand, with the same bookkeeping as a successful load.
// Anything but an object becomes an empty object, because the setters need an object to write
// into.
void ChildRulesController::adoptDocument(Json doc, qint64 version)
{
    m_doc = doc.is_object() ? std::move(doc) : Json::object();
    m_version = version;
    // Tells running saves and open dialogs that their document was replaced, so they drop their
    // results.
    ++m_generation;
    m_cleanEditCount = m_editCount;
    m_errorText.clear();
    refreshRows();
    Q_EMIT stateChanged();
}

// Runs a flow that nobody waits for. The task is passed as a parameter so that the wrapper's frame
// owns it until it ends; a capture would be lost with the temporary lambda. The flow starts inside
// this call and runs up to its first real wait.
void ChildRulesController::startDetached(QCoro::Task<> task)
{
    // Each flow catches its own errors; this only keeps the task running to its end.
    [](QCoro::Task<> t) -> QCoro::Task<> {
        try {
            co_await std::move(t);
        } catch (const std::exception &e) {
            qDebug() << "Halcyne rules action failed:" << e.what();
        }
    }(std::move(task));
}

// ---- Loading --------------------------------------------------------------------

void ChildRulesController::reload()
{
    startDetached(loadRules());
}

// Fetches the rules and replaces the working copy, dropping unsaved edits. A failed load keeps the
// current document and sets the error text. The reply goes into local variables first, so that
// members change only after the checks for a living controller and for a newer load.
QCoro::Task<> ChildRulesController::loadRules()
{
    QPointer<ChildRulesController> self(this);
    // Numbers the loads so that the latest one wins. If load 1 answers after load 2 has started,
    // its number no longer equals m_loadSequence and its reply is ignored, whichever of them
    // finishes first.
    const int sequence = ++m_loadSequence;
    ++m_loading;
    m_errorText.clear();
    Q_EMIT stateChanged();

    std::optional<Json> policy;
    qint64 version = 0;
    QString failure;
    try {
        const Json reply = co_await ParentApiClient::instance().fetchPolicy(m_childId);
        const Json &doc = memberOf(reply, "policy");
        const Json &number = memberOf(reply, "version");
        // Both parts are required before either is used: the version goes back to the service with
        // the next save, so a document without one couldn't be saved against the right base.
        if (!doc.is_object() || !number.is_number_integer())
            throw MalformedReplyError("policy reply without an object \"policy\" and an integer \"version\"");
        policy = doc;
        version = number.get<qint64>();
    } catch (const std::exception &e) {
        failure = errorMessageToShow(e);
    }
    // The controller may be destroyed while the request runs; from here on members are used, so
    // this test has to come first.
    if (!self)
        co_return;
    // A counter and not a flag, since loads may overlap. An outdated load takes back its own share
    // and leaves the rest alone.
    --m_loading;
    const bool newest = sequence == m_loadSequence;
    if (newest) {
        if (policy) {
            m_doc = std::move(*policy);
            m_version = version;
            ++m_generation;
            // The loaded document counts as unedited, whatever number the edit counter has
            // reached.
            m_cleanEditCount = m_editCount;
            m_errorText.clear();
        } else {
            m_errorText = failure;
        }
        // Cleared after a failed load as well, because saveRules refuses to save while it is set.
        m_conflictReload = false;
        refreshRows();
    }
    Q_EMIT stateChanged();
}

// ---- Saving ---------------------------------------------------------------------

QCoro::Task<SaveOutcome> ChildRulesController::saveRules()
{
    QPointer<ChildRulesController> self(this);
    if (m_currentSave) {
        // Keeps the run alive for this waiter, because runSave resets m_currentSave before it
        // emits saveEnded.
        const std::shared_ptr<SaveRun> running = m_currentSave;
        // The signal doesn't say which save ended, so the run's own flag decides whether to go on
        // waiting.
        while (!running->done) {
            co_await qCoro(this, &ChildRulesController::saveEnded);
            if (!self)
                co_return SaveOutcome{SaveOutcome::Failed, QString()};
        }
        co_return running->outcome;
    }
    // Besides a missing document or no edits, a pending reload after a conflict also stops the
    // save: the base version is known to be outdated until that load has finished.
    if (!m_doc || !dirty() || m_conflictReload)
        co_return SaveOutcome{SaveOutcome::NothingToSave, QString()};
    co_return co_await runSave();
}

// Sends one save and records its outcome. The caller must have checked that a document exists and
// that no other save is running. m_currentSave is set before the first wait, so a saveRules call
// made from then on joins this run.
QCoro::Task<SaveOutcome> ChildRulesController::runSave()
{
    QPointer<ChildRulesController> self(this);
    auto run = std::make_shared<SaveRun>();
    run->editsCarried = m_editCount;
    m_currentSave = run;
    const Json sent = *m_doc; // later edits go into the working copy, not this save
    // Version, edit count and generation are noted together with the document sent, because edits
    // and reloads can change the members before the reply arrives.
    const qint64 baseVersion = m_version;
    const quint64 editsCarried = m_editCount;
    const quint64 generation = m_generation;
    Q_EMIT stateChanged();

    SaveOutcome outcome;
    bool conflict = false;
    std::optional<qint64> newVersion;
    try {
        const Json reply = co_await ParentApiClient::instance().savePolicy(m_childId, sent, baseVersion);
        const Json &number = memberOf(reply, "version");
        if (!number.is_number_integer())
            throw MalformedReplyError("save reply without an integer \"version\"");
        newVersion = number.get<qint64>();
        outcome.kind = SaveOutcome::Saved;
    } catch (const ParentApiError &e) {
        outcome = SaveOutcome{SaveOutcome::Failed, e.message()};
        // The service answers with this code when the rules were changed since the base version.
        // Other failures leave the document and its edits in place for another try.
        conflict = e.code() == QLatin1String("policy_changed");
    } catch (const std::exception &e) {
        outcome = SaveOutcome{SaveOutcome::Failed, errorMessageToShow(e)};
    }
    if (!self)
        co_return outcome;

    // Applies the new version only to the document that was sent. With three edits sent and five
    // counted when the reply comes, the clean count becomes 3 and two edits stay unsaved. If a
    // load replaced the document meanwhile, its own version and clean count must stand.
    if (newVersion && generation == m_generation) {
        m_version = *newVersion;
        m_cleanEditCount = editsCarried; // edits made since stay unsaved
    }
    // The order matters: the run is marked done with its outcome and m_currentSave is cleared
    // before any signal goes out. A waiter woken by saveEnded then finds its result, and a new
    // save started from a handler isn't taken for this one.
    run->done = true;
    run->outcome = outcome;
    m_currentSave.reset();
    if (conflict) {
        // The service's copy replaces this one; Save stays hidden until it is here.
        m_conflictReload = true;
        startDetached(loadRules());
    }
    // The reload has just emitted stateChanged within this call, and a handler may have destroyed
    // the controller.
    if (!self)
        co_return outcome;
    Q_EMIT stateChanged();
    Q_EMIT saveEnded();
    co_return outcome;
}

void ChildRulesController::saveWithMessage()
{
    startDetached(saveWithMessageTask());
}

// The flow that saves and tells the user the result. It tests saving() itself because saveRules
// would join the running save, and both callers would then show the same message. When there was
// nothing to save it stays silent.
QCoro::Task<> ChildRulesController::saveWithMessageTask()
{
    QPointer<ChildRulesController> self(this);
    if (saving())
        co_return; // a second tap while the first save runs does nothing
    const SaveOutcome outcome = co_await saveRules();
    if (!self)
        co_return;
    switch (outcome.kind) {
    case SaveOutcome::Saved:
        showToast(kSavedMessage);
        break;
    case SaveOutcome::Failed:
        showToast(outcome.message);
        break;
    case SaveOutcome::NothingToSave:
        break;
    }
}

// Declares the present edit count clean, which removes the unsaved state. The edited values
// themselves stay in the document until another one is loaded; decideLeave calls this when the
// page is about to go.
void ChildRulesController::discardEdits()
{
    m_cleanEditCount = m_editCount;
    Q_EMIT stateChanged();
}

void ChildRulesController::checkIosDevices()
{
    startDetached(runIosCheck());
}

QCoro::Task<> ChildRulesController::runIosCheck()
{
    QPointer<ChildRulesController> self(this);
    bool found = false;
    try {
        const Json devices = co_await ParentApiClient::instance().listDevices();
        // A device counts when it belongs to this child and its platform is "ios"; one such device
        // is enough. A reply that isn't a list gives the same answer as a list without a match.
        if (devices.is_array())
            for (const Json &device : devices)
                if (memberOf(device, "child_id") == Json(m_childId.toStdString())
                    && memberOf(device, "platform") == Json("ios"))
                    found = true;
    } catch (const std::exception &) {
        co_return; // the note is a hint; without the list it stays hidden
    }
    if (!self || found == m_hasIosDevice)
        co_return;
    m_hasIosDevice = found;
    Q_EMIT documentChanged();
}

// ---- Edits ----------------------------------------------------------------------

bool ChildRulesController::edit(const std::function<bool(Json &)> &change)
{
    // The setters below make their changes through this function, so the test for editable rules,
    // the counting and the refresh happen in one place.
    if (!editable())
        return false;
    // A change function that returns false must leave the document untouched, since nothing is
    // counted or redrawn then.
    if (!change(*m_doc))
        return false;
    // Like any control of the editor, an edit that leaves a value as it was still
    // marks the rules unsaved.
    ++m_editCount;
    refreshRows();
    Q_EMIT stateChanged();
    return true;
}

// Sets one weekday's limit in minutes. -1 is stored as null and means no limit, while 0 is a real
// limit of no time; the largest value is 1440, a full day. A value outside that range is refused
// before the document is touched.
bool ChildRulesController::setDailyMinutes(int day, int minutes)
{
    if (day < 0 || day >= int(kWeekdays.size()) || minutes < -1 || minutes > 24 * 60)
        return false;
    return edit([&](Json &doc) {
        objectAt(objectAt(doc, "time"), "daily")[kWeekdays[std::size_t(day)].key] =
            minutes < 0 ? Json(nullptr) : Json(minutes);
        return true;
    });
}

// Appends a homework schedule. The id is made from the document and the current time, before the
// entry is added, and later edits use it to recognise the schedule.
bool ChildRulesController::addHomeworkSchedule()
{
    return edit([&](Json &doc) {
        const QString id = newScheduleId(doc, m_nowMs());
        arrayAt(objectAt(doc, "time"), "schedules").push_back(homeworkSchedule(id));
        return true;
    });
}

// Removes the schedule only if the one at this index still has the given id, so a tap on an
// outdated row removes nothing.
bool ChildRulesController::removeSchedule(int index, const QString &id)
{
    return edit([&](Json &doc) {
        if (!scheduleAt(doc, index, id))
            return false;
        Json &list = doc["time"]["schedules"];
        list.erase(list.begin() + index);
        return true;
    });
}

// Flips one weekday and rewrites the list in week order. With days 0 and 2 on, toggling day 1
// gives 0, 1, 2, and toggling day 2 gives just 0. Duplicates and entries that aren't known
// weekdays disappear in the rewrite, and a missing list counts as no days on.
bool ChildRulesController::toggleScheduleDay(int index, const QString &id, int day)
{
    if (day < 0 || day >= int(kWeekdays.size()))
        return false;
    return edit([&](Json &doc) {
        Json *schedule = scheduleAt(doc, index, id);
        if (!schedule)
            return false;
        const Json &days = memberOf(*schedule, "days");
        Json next = Json::array();
        for (std::size_t i = 0; i < kWeekdays.size(); ++i) {
            bool on = false;
            if (days.is_array())
                for (const Json &d : days)
                    on = on || d == Json(kWeekdays[i].key);
            if (int(i) == day)
                on = !on;
            if (on)
                next.push_back(kWeekdays[i].key);
        }
        (*schedule)["days"] = next;
        return true;
    });
}

// Changes the start or the end of a schedule. The two times aren't compared with each other, so a
// schedule from 21:00 to 07:00 is accepted.
bool ChildRulesController::setScheduleTime(int index, const QString &id, const QString &key, const QString &hhmm)
{
    if ((key != QLatin1String("start") && key != QLatin1String("end")) || !isClockText(hhmm))
        return false;
    return edit([&](Json &doc) {
        Json *schedule = scheduleAt(doc, index, id);
        if (!schedule)
            return false;
        (*schedule)[key.toStdString()] = hhmm.toStdString();
        return true;
    });
}

// Changes how a category is treated and writes its minutes along with the mode. With 0 minutes so
// far, "limit" stores 60; with 45, "block" stores 45 again, so a later return to "limit" finds the
// earlier number.
bool ChildRulesController::setAppCategoryMode(int index, const QString &mode)
{
    if (index < 0 || index >= int(kAppCategories.size())
        || (mode != QLatin1String("allow") && mode != QLatin1String("limit") && mode != QLatin1String("block")))
        return false;
    return edit([&](Json &doc) {
        const char *key = kAppCategories[std::size_t(index)].key;
        // Read before the entry below is created or changed, so it reflects the rules as they
        // were.
        const int minutes = appCategoryMinutes(doc, key);
        Json &category = objectAt(objectAt(objectAt(doc, "apps"), "categories"), key);
        category["mode"] = mode.toStdString();
        // 0 means no limit was chosen yet; a limit starts at an hour.
        category["minutes"] = mode == QLatin1String("limit") && minutes == 0 ? 60 : minutes;
        return true;
    });
}

// Accepts 1 to 1440 minutes. Zero is refused here because setAppCategoryMode treats it as a limit
// that was not chosen yet.
bool ChildRulesController::setAppCategoryMinutes(int index, int minutes)
{
    if (index < 0 || index >= int(kAppCategories.size()) || minutes <= 0 || minutes > 24 * 60)
        return false;
    return edit([&](Json &doc) {
        const char *key = kAppCategories[std::size_t(index)].key;
        Json &category = objectAt(objectAt(objectAt(doc, "apps"), "categories"), key);
        // The entry may be new, or lack a mode; it then gets the mode reported for the category,
        // so that minutes aren't stored without one.
        if (!category.contains("mode"))
            category["mode"] = appCategoryMode(doc, key).toStdString();
        category["minutes"] = minutes;
        return true;
    });
}

// One app can add several entries or none. When none was added the edit is reported as false and
// the rules aren't marked unsaved.
bool ChildRulesController::addAppRule(const Json &app, const QString &mode)
{
    if (mode != QLatin1String("block") && mode != QLatin1String("limit") && mode != QLatin1String("always"))
        return false;
    return edit([&](Json &doc) { return addAppRuleEntries(doc, app, mode) > 0; });
}

// Removes a rule when the index and both the app and its platform still match. The same app can
// have rules on more than one platform, so its name alone wouldn't identify the row.
bool ChildRulesController::removeAppRule(int index, const QString &app, const QString &platform)
{
    return edit([&](Json &doc) {
        if (!memberOf(memberOf(doc, "apps"), "rules").is_array())
            return false;
        Json &rules = doc["apps"]["rules"];
        if (index < 0 || std::size_t(index) >= rules.size())
            return false;
        const Json &rule = rules[std::size_t(index)];
        if (textOf(memberOf(rule, "app")) != app || textOf(memberOf(rule, "platform")) != platform)
            return false;
        rules.erase(rules.begin() + index);
        return true;
    });
}

// Both states are written out, so an allowed category is stored as "allow" and not by removing its
// key.
bool ChildRulesController::setWebCategoryBlocked(int index, bool blocked)
{
    if (index < 0 || index >= int(kWebCategories.size()))
        return false;
    return edit([&](Json &doc) {
        objectAt(objectAt(doc, "web"), "categories")[kWebCategories[std::size_t(index)].key] =
            blocked ? "block" : "allow";
        return true;
    });
}

bool ChildRulesController::setUnknownBlocked(bool blocked)
{
    return edit([&](Json &doc) {
        objectAt(doc, "web")["unknown"] = blocked ? "block" : "allow";
        return true;
    });
}

bool ChildRulesController::setSafeSearch(bool on)
{
    return edit([&](Json &doc) {
        objectAt(doc, "web")["safe_search"] = on;
        return true;
    });
}

bool ChildRulesController::setYoutubeIndex(int index)
{
    if (index < 0 || index > 2)
        return false;
    return edit([&](Json &doc) {
        objectAt(doc, "web")["youtube"] = kYoutubeModes[index];
        return true;
    });
}

// Adds a typed address to the blocked or allowed sites and returns the text to show beside the
// field. An empty text means there is nothing to report: the site was added or was listed already.
// The duplicate is caught before edit, which would otherwise mark the rules unsaved without a
// change. The comparison uses the normalized host, not the typed text.
QString ChildRulesController::addSite(const QString &list, const QString &typed)
{
    if (list != QLatin1String("block") && list != QLatin1String("allow"))
        return QString();
    if (!editable())
        return QStringLiteral("Wait until the rules have loaded.");
    const SiteInput site = normalizeSiteInput(typed);
    if (!site.accepted())
        return site.refusal;
    const std::string key = list.toStdString();
    if (siteList(*m_doc, key.c_str()).contains(site.host))
        return QString(); // already listed: nothing to add
    edit([&](Json &doc) {
        // The list is written anew from what siteList reads, so the JSON array is replaced as a
        // whole.
        Json sites = Json::array();
        for (const QString &host : withSite(siteList(doc, key.c_str()), site.host))
            sites.push_back(host.toStdString());
        objectAt(doc, "web")[key] = sites;
        return true;
    });
    return QString();
}

// Removes each occurrence of the host. If none is found the document stays as it is and the rules
// aren't marked unsaved.
bool ChildRulesController::removeSite(const QString &list, const QString &host)
{
    if (list != QLatin1String("block") && list != QLatin1String("allow"))
        return false;
    const std::string key = list.toStdString();
    return edit([&](Json &doc) {
        QStringList sites = siteList(doc, key.c_str());
        if (!sites.removeAll(host))
            return false;
        Json next = Json::array();
        for (const QString &s : sites)
            next.push_back(s.toStdString());
        objectAt(doc, "web")[key] = next;
        return true;
    });
}

// ---- Edits through a dialog --------------------------------------------------------

void ChildRulesController::pickDailyMinutes(int day)
{
    startDetached(pickDailyMinutesTask(day));
}

// Asks for a weekday's limit and applies the answer. The other dialog flows follow the same
// pattern: check, note the generation, wait for the dialog, then check again before changing
// anything, because a reload may have replaced the document while the dialog was open.
QCoro::Task<> ChildRulesController::pickDailyMinutesTask(int day)
{
    QPointer<ChildRulesController> self(this);
    if (!editable() || day < 0 || day >= int(kWeekdays.size()))
        co_return;
    const quint64 generation = m_generation;
    try {
        QVariantMap properties{{QStringLiteral("title"), QStringLiteral("Time a day")},
                               {QStringLiteral("options"), dailyMinuteOptions(true)}};
        const QVariant picked = co_await showAppDialog(kChoiceDialog, std::move(properties));
        // A closed dialog must be told apart here, as toInt would turn its empty value into 0 and
        // set a limit of no time. "No limit" arrives as -1 and passes.
        if (!self || generation != m_generation || !picked.isValid() || picked.isNull())
            co_return;
        setDailyMinutes(day, picked.toInt());
    } catch (const std::exception &e) {
        if (self)
            showToast(errorMessageToShow(e));
    }
}

void ChildRulesController::pickCategoryMinutes(int index)
{
    startDetached(pickCategoryMinutesTask(index));
}

// Opens the dialog only for a category that is in limit mode. The choices leave out "No limit",
// whose -1 setAppCategoryMinutes would refuse.
QCoro::Task<> ChildRulesController::pickCategoryMinutesTask(int index)
{
    QPointer<ChildRulesController> self(this);
    if (!editable() || index < 0 || index >= int(kAppCategories.size())
        || appCategoryMode(*m_doc, kAppCategories[std::size_t(index)].key) != QLatin1String("limit"))
        co_return;
    const quint64 generation = m_generation;
    try {
        QVariantMap properties{{QStringLiteral("title"), QStringLiteral("Time a day")},
                               {QStringLiteral("options"), dailyMinuteOptions(false)}};
        const QVariant picked = co_await showAppDialog(kChoiceDialog, std::move(properties));
        if (!self || generation != m_generation || !picked.isValid() || picked.isNull())
            co_return;
        setAppCategoryMinutes(index, picked.toInt());
    } catch (const std::exception &e) {
        if (self)
            showToast(errorMessageToShow(e));
    }
}

void ChildRulesController::pickScheduleTime(int index, const QString &key)
{
    startDetached(pickScheduleTimeTask(index, key));
}

// Takes the key by value because the coroutine goes on after its caller has returned; a reference
// parameter could then point to a string that is gone.
QCoro::Task<> ChildRulesController::pickScheduleTimeTask(int index, QString key)
{
    QPointer<ChildRulesController> self(this);
    if (!editable() || (key != QLatin1String("start") && key != QLatin1String("end")))
        co_return;
    const Json &list = policy::schedules(*m_doc);
    if (index < 0 || std::size_t(index) >= list.size())
        co_return;
    // Copies, not references: the document may be replaced while the picker is open.
    const QString id = textOf(memberOf(list[std::size_t(index)], "id"));
    const QString current = textOf(memberOf(list[std::size_t(index)], key.toStdString().c_str()));
    const quint64 generation = m_generation;
    int hour = 0, minute = 0;
    // The picker opens at the schedule's present time, or at 00:00 when that time is missing or
    // unreadable.
    if (isClockText(current)) {
        hour = current.left(2).toInt();
        minute = current.mid(3).toInt();
    }
    try {
        QVariantMap properties{
            {QStringLiteral("title"), key == QLatin1String("start") ? QStringLiteral("From") : QStringLiteral("To")},
            {QStringLiteral("hour"), hour},
            {QStringLiteral("minute"), minute}};
        const QVariant picked = co_await showAppDialog(kTimeDialog, std::move(properties));
        if (!self || generation != m_generation || !picked.isValid() || picked.isNull())
            co_return;
        // Ordinary edits don't change the generation, so the list may have shifted even though the
        // check above passed. The id copied earlier lets setScheduleTime refuse an index that now
        // belongs to another schedule.
        setScheduleTime(index, id, key, picked.toString());
    } catch (const std::exception &e) {
        if (self)
            showToast(errorMessageToShow(e));
    }
}

void ChildRulesController::addAppRuleFromCatalog()
{
    startDetached(addAppRuleTask());
}

// Loads the app catalogue, lets the user pick an app, then asks what the rule should do. Leaving
// either dialog without a choice ends the flow with nothing changed; the document is first touched
// by addAppRule at the end.
QCoro::Task<> ChildRulesController::addAppRuleTask()
{
    QPointer<ChildRulesController> self(this);
    if (!editable())
        co_return;
    const quint64 generation = m_generation;
    try {
        const Json reply = co_await runWithProgress(ParentApiClient::instance().fetchAppCatalog());
        if (!self)
            co_return;
        const Json &apps = memberOf(reply, "apps");
        if (!apps.is_array())
            throw MalformedReplyError("catalogue reply without an \"apps\" list");
        QVariantList shown;
        // Entries that aren't objects are passed as empty ones instead of being skipped, so that
        // positions in the picker equal positions in the reply. If entry 1 were dropped, choosing
        // entry 2 would return 1 and name the wrong app. Such an empty entry is refused after the
        // choice.
        for (const Json &app : apps)
            shown.append(jsonToVariant(app.is_object() ? app : Json::object()));
        QVariantMap pickerProperties{{QStringLiteral("apps"), shown}};
        const QVariant chosen = co_await showAppDialog(kAppPicker, std::move(pickerProperties));
        if (!self || generation != m_generation || !chosen.isValid() || chosen.isNull())
            co_return;
        const int index = chosen.toInt();
        if (index < 0 || std::size_t(index) >= apps.size() || !apps[std::size_t(index)].is_object())
            co_return;
        const Json app = apps[std::size_t(index)];
        QVariantMap modeProperties{
            {QStringLiteral("title"), textOf(memberOf(app, "name"))},
            {QStringLiteral("options"),
             QVariantList{option(QStringLiteral("Block"), QStringLiteral("block")),
                          option(QStringLiteral("30 minutes a day"), QStringLiteral("limit")),
                          option(QStringLiteral("Always allow (even at bedtime)"), QStringLiteral("always"))}}};
        const QVariant mode = co_await showAppDialog(kChoiceDialog, std::move(modeProperties));
        // Checked again after the second dialog, because the rules may have been reloaded since
        // the first one closed.
        if (!self || generation != m_generation || !mode.isValid() || mode.isNull())
            co_return;
        addAppRule(app, mode.toString());
    } catch (const std::exception &e) {
        if (self)
            showToast(errorMessageToShow(e));
    }
}

// ---- Rows -------------------------------------------------------------------------

void ChildRulesController::refreshRows()
{
    // Rebuilds the rows of the seven list models from the document. Without a document an empty
    // object stands in, so the weekday and category lists still have their fixed rows. It is a
    // named variable so that the reference below stays valid for the whole function.
    const Json empty = Json::object();
    const Json &doc = m_doc ? *m_doc : empty;

    QList<QVariantMap> daily;
    for (const KeyLabel &day : kWeekdays) {
        const auto minutes = dailyMinutes(doc, day.key);
        // A missing limit and a limit of 0 are different states: the first reads "No limit" and
        // sets noLimit, the second is formatted like any other number.
        daily.append({{QStringLiteral("key"), QString::fromLatin1(day.key)},
                      {QStringLiteral("label"), QString::fromUtf8(day.label)},
                      {QStringLiteral("valueText"), minutes ? formatMinutes(*minutes) : QStringLiteral("No limit")},
                      {QStringLiteral("noLimit"), !minutes.has_value()}});
    }
    m_daily->setRows(daily);

    QList<QVariantMap> schedules;
    // No entry is skipped, so a row's number is the index that the schedule setters and the time
    // picker expect.
    for (const Json &s : policy::schedules(doc)) {
        const bool bedtime = memberOf(s, "kind") == Json("bedtime");
        QVariantList days;
        const Json &onDays = memberOf(s, "days");
        // Lists the whole week with an on or off mark, not just the chosen days. A day's position
        // is therefore the number toggleScheduleDay takes.
        for (const KeyLabel &day : kWeekdays) {
            bool on = false;
            if (onDays.is_array())
                for (const Json &d : onDays)
                    on = on || d == Json(day.key);
            days.append(QVariantMap{{QStringLiteral("label"), QString::fromUtf8(day.label)},
                                    {QStringLiteral("selected"), on}});
        }
        // This text stays for bedtime; another kind of schedule gets a list of its allowed
        // categories instead, in which entries that aren't text are left out.
        QString note = QStringLiteral("Only always-allowed apps work.");
        if (!bedtime) {
            QStringList labels;
            const Json &allow = memberOf(s, "allow");
            if (allow.is_array())
                for (const Json &key : allow)
                    if (key.is_string())
                        labels.append(appCategoryLabel(textOf(key)));
            note = QStringLiteral("Allowed: ") + labels.join(QStringLiteral(", "));
        }
        schedules.append({{QStringLiteral("scheduleId"), textOf(memberOf(s, "id"))},
                          {QStringLiteral("name"), textOf(memberOf(s, "name"), QStringLiteral("Schedule"))},
                          {QStringLiteral("bedtime"), bedtime},
                          {QStringLiteral("startText"),
                           QStringLiteral("From ") + textOf(memberOf(s, "start"), QStringLiteral("--:--"))},
                          {QStringLiteral("endText"),
                           QStringLiteral("to ") + textOf(memberOf(s, "end"), QStringLiteral("--:--"))},
                          {QStringLiteral("days"), days},
                          {QStringLiteral("note"), note}});
    }
    m_schedules->setRows(schedules);

    QList<QVariantMap> categories;
    for (const KeyLabel &category : kAppCategories) {
        const QString mode = appCategoryMode(doc, category.key);
        // Position of the mode in the allow, limit, block choice; a mode that is neither limit nor
        // block counts as 0. The subtitle with the minutes is filled for index 1 only.
        const int modeIndex = mode == QLatin1String("limit") ? 1 : mode == QLatin1String("block") ? 2 : 0;
        categories.append({{QStringLiteral("key"), QString::fromLatin1(category.key)},
                           {QStringLiteral("label"), QString::fromUtf8(category.label)},
                           {QStringLiteral("mode"), mode},
                           {QStringLiteral("modeIndex"), modeIndex},
                           {QStringLiteral("subtitle"),
                            modeIndex == 1 ? QString::number(appCategoryMinutes(doc, category.key))
                                                 + QStringLiteral(" min a day")
                                           : QString()}});
    }
    m_appCategories->setRows(categories);

    QList<QVariantMap> rules;
    for (const Json &rule : policy::appRules(doc)) {
        const QString mode = textOf(memberOf(rule, "mode"));
        const Json &minutes = memberOf(rule, "minutes");
        // A mode other than "block" or "always" is shown as a daily limit, so 30 minutes reads "30
        // min a day". Missing or non-integer minutes read as 0.
        const QString what = mode == QLatin1String("block")    ? QStringLiteral("Blocked")
                             : mode == QLatin1String("always") ? QStringLiteral("Always allowed")
                                                               : QString::number(minutes.is_number_integer()
                                                                                     ? minutes.get<qint64>()
                                                                                     : 0)
                                                                     + QStringLiteral(" min a day");
        // Kept as separate values in the row, besides the visible name, because removeAppRule
        // compares both with the document.
        const QString app = textOf(memberOf(rule, "app"));
        const QString platform = textOf(memberOf(rule, "platform"));
        rules.append({{QStringLiteral("app"), app},
                      {QStringLiteral("platform"), platform},
                      {QStringLiteral("name"), textOf(memberOf(rule, "name"), app)},
                      {QStringLiteral("subtitle"), platform + QStringLiteral(" · ") + what}});
    }
    m_appRules->setRows(rules);

    QList<QVariantMap> web;
    for (const KeyLabel &category : kWebCategories) {
        const bool blocked = webCategoryBlocked(doc, category.key);
        web.append({{QStringLiteral("key"), QString::fromLatin1(category.key)},
                    {QStringLiteral("label"), QString::fromUtf8(category.label)},
                    {QStringLiteral("blocked"), blocked},
                    {QStringLiteral("subtitle"), blocked ? QStringLiteral("Blocked") : QStringLiteral("Allowed")}});
    }
    m_webCategories->setRows(web);

    const auto hosts = [](const QStringList &sites) {
        QList<QVariantMap> rows;
        for (const QString &host : sites)
            rows.append({{QStringLiteral("host"), host}});
        return rows;
    };
    m_blockedSites->setRows(hosts(siteList(doc, "block")));
    m_allowedSites->setRows(hosts(siteList(doc, "allow")));
    // Sent after the models are filled, so a handler that reads the rows along with values taken
    // straight from the document, such as youtubeIndex or screenTimeGaps, sees one consistent
    // state.
    Q_EMIT documentChanged();
}

} // namespace halcyne
