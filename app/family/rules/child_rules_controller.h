#pragma once

// One child's rules as the parent edits them: the policy document the service keeps,
// the version it is based on, and the edits not saved yet.
//
// The working copy is the service's JSON itself (ordered, never turned into Qt maps), so
// members this app does not know go back unchanged. The editor's lists are row models
// computed from it after every change; QML never holds a piece of the document.
// Edits are operations addressed by section and index (and the schedule's or rule's id
// where one exists); each checks that its target is still there, since a reload may
// have replaced the document while a dialog was open. Nothing keeps a reference into
// the document across an await.
//
// Saving sends a copy of the document taken when the save starts. Edits made while it
// runs are kept: the save marks clean only the edits it carried (an edit counter), so
// the working copy stays unsaved when it changed since, and the next save carries it.

#include "foundation/json/json_value.h"
#include "rows_model.h"

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace halcyne {

// How a save ended. "Nothing to save" is not "saved": the back guard leaves the page on
// either, but only a save that ran may say the devices get new rules.
struct SaveOutcome {
    enum Kind { Saved, NothingToSave, Failed };
    Kind kind = NothingToSave;
    QString message; // for Failed: what to show
};

class ChildRulesController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString childId READ childId WRITE setChildId NOTIFY childIdChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY stateChanged)
    Q_PROPERTY(bool dirty READ dirty NOTIFY stateChanged)
    Q_PROPERTY(bool hasDocument READ hasDocument NOTIFY stateChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY stateChanged)
    Q_PROPERTY(bool showErrorPanel READ showErrorPanel NOTIFY stateChanged)
    Q_PROPERTY(bool showSkeleton READ showSkeleton NOTIFY stateChanged)
    Q_PROPERTY(bool editable READ editable NOTIFY stateChanged)
    Q_PROPERTY(bool showSaveButton READ showSaveButton NOTIFY stateChanged)
    Q_PROPERTY(QString saveLabel READ saveLabel NOTIFY stateChanged)
    Q_PROPERTY(qint64 version READ version NOTIFY stateChanged)
    Q_PROPERTY(halcyne::RowsModel *daily READ daily CONSTANT)
    Q_PROPERTY(halcyne::RowsModel *schedules READ schedules CONSTANT)
    Q_PROPERTY(halcyne::RowsModel *appCategories READ appCategories CONSTANT)
    Q_PROPERTY(halcyne::RowsModel *appRules READ appRules CONSTANT)
    Q_PROPERTY(halcyne::RowsModel *webCategories READ webCategories CONSTANT)
    Q_PROPERTY(halcyne::RowsModel *blockedSites READ blockedSites CONSTANT)
    Q_PROPERTY(halcyne::RowsModel *allowedSites READ allowedSites CONSTANT)
    Q_PROPERTY(bool unknownBlocked READ unknownBlocked NOTIFY documentChanged)
    Q_PROPERTY(bool safeSearch READ safeSearch NOTIFY documentChanged)
    Q_PROPERTY(int youtubeIndex READ youtubeIndex NOTIFY documentChanged)
    Q_PROPERTY(QStringList screenTimeGaps READ screenTimeGaps NOTIFY documentChanged)
    Q_PROPERTY(bool childHasIosDevice READ childHasIosDevice NOTIFY documentChanged)

public:
    explicit ChildRulesController(QObject *parent = nullptr);
    ~ChildRulesController() override;

    QString childId() const { return m_childId; }
    void setChildId(const QString &id);

    bool loading() const { return m_loading > 0; }
    bool saving() const { return bool(m_currentSave); }
    bool dirty() const { return m_doc.has_value() && m_editCount != m_cleanEditCount; }
    // Unsaved edits that no save carries: dirty, and not all of it is in the running save.
    bool hasEditsNoSaveCarries() const
    {
        return dirty() && (!m_currentSave || m_editCount != m_currentSave->editsCarried);
    }
    bool hasDocument() const { return m_doc.has_value(); }
    QString errorText() const { return m_errorText; }
    bool showErrorPanel() const { return !m_doc && !m_errorText.isEmpty(); }
    bool showSkeleton() const { return !m_doc && m_errorText.isEmpty(); }
    // Edits wait while the service's copy is reloaded after a refused save.
    bool editable() const { return m_doc.has_value() && !m_conflictReload; }
    bool showSaveButton() const { return dirty() && !m_conflictReload; }
    QString saveLabel() const;
    qint64 version() const { return m_version; }

    RowsModel *daily() const { return m_daily; }
    RowsModel *schedules() const { return m_schedules; }
    RowsModel *appCategories() const { return m_appCategories; }
    RowsModel *appRules() const { return m_appRules; }
    RowsModel *webCategories() const { return m_webCategories; }
    RowsModel *blockedSites() const { return m_blockedSites; }
    RowsModel *allowedSites() const { return m_allowedSites; }
    bool unknownBlocked() const;
    bool safeSearch() const;
    int youtubeIndex() const;
    QStringList screenTimeGaps() const;
    bool childHasIosDevice() const { return m_hasIosDevice; }

    // The working copy (tests and the save); none before the first load.
    const std::optional<Json> &document() const { return m_doc; }
    // Tests and previews: take a document as if it had been loaded.
    void adoptDocument(Json doc, qint64 version);
    // The clock of new schedule ids (milliseconds since the epoch).
    void setClockForTesting(std::function<qint64()> nowMs) { m_nowMs = std::move(nowMs); }

    // ---- Loading and saving ----
    // Never throws: a failure becomes the error text (shown while there is no document).
    QCoro::Task<> loadRules();
    Q_INVOKABLE void reload();
    // Saves the working copy. While a save runs, waits for it and gives its outcome.
    QCoro::Task<SaveOutcome> saveRules();
    // The "Save changes" button: saves and toasts the outcome.
    Q_INVOKABLE void saveWithMessage();
    // Clears the unsaved mark (the back guard's "Discard").
    void discardEdits();
    // Asks the service whether this child has an iPhone or iPad; failures are ignored.
    Q_INVOKABLE void checkIosDevices();

    // ---- Edits, by section and index ----
    Q_INVOKABLE bool setDailyMinutes(int day, int minutes); // -1: no limit
    Q_INVOKABLE bool addHomeworkSchedule();
    Q_INVOKABLE bool removeSchedule(int index, const QString &id);
    Q_INVOKABLE bool toggleScheduleDay(int index, const QString &id, int day);
    Q_INVOKABLE bool setScheduleTime(int index, const QString &id, const QString &key, const QString &hhmm);
    Q_INVOKABLE bool setAppCategoryMode(int index, const QString &mode);
    Q_INVOKABLE bool setAppCategoryMinutes(int index, int minutes);
    bool addAppRule(const Json &app, const QString &mode);
    Q_INVOKABLE bool removeAppRule(int index, const QString &app, const QString &platform);
    Q_INVOKABLE bool setWebCategoryBlocked(int index, bool blocked);
    Q_INVOKABLE bool setUnknownBlocked(bool blocked);
    Q_INVOKABLE bool setSafeSearch(bool on);
    Q_INVOKABLE bool setYoutubeIndex(int index);
    // Adds a typed site to "block" or "allow"; gives the refusal to show, or "".
    Q_INVOKABLE QString addSite(const QString &list, const QString &typed);
    Q_INVOKABLE bool removeSite(const QString &list, const QString &host);

    // ---- Edits through a dialog (each re-checks its target after the dialog) ----
    Q_INVOKABLE void pickDailyMinutes(int day);
    Q_INVOKABLE void pickCategoryMinutes(int index);
    Q_INVOKABLE void pickScheduleTime(int index, const QString &key);
    Q_INVOKABLE void addAppRuleFromCatalog();

    // The flows above as tasks, for tests.
    QCoro::Task<> pickDailyMinutesTask(int day);
    QCoro::Task<> pickCategoryMinutesTask(int index);
    QCoro::Task<> pickScheduleTimeTask(int index, QString key);
    QCoro::Task<> addAppRuleTask();
    QCoro::Task<> saveWithMessageTask();

Q_SIGNALS:
    void childIdChanged();
    void stateChanged();
    void documentChanged();
    // A save ended (the waiters of saveRules listen).
    void saveEnded();

private:
    struct SaveRun {
        quint64 editsCarried = 0;
        bool done = false;
        SaveOutcome outcome;
    };
    QCoro::Task<SaveOutcome> runSave();
    QCoro::Task<> runIosCheck();
    // Runs an edit on the working copy, counts it and refreshes the rows.
    bool edit(const std::function<bool(Json &)> &change);
    void refreshRows();
    void startDetached(QCoro::Task<> task);

    QString m_childId;
    std::optional<Json> m_doc;
    qint64 m_version = 0;
    quint64 m_editCount = 0;
    quint64 m_cleanEditCount = 0;
    // Grows whenever a load replaces the working copy: a flow that opened a dialog on
    // one document does not apply its result to another.
    quint64 m_generation = 0;
    int m_loading = 0;
    int m_loadSequence = 0;
    bool m_conflictReload = false;
    QString m_errorText;
    std::shared_ptr<SaveRun> m_currentSave;
    bool m_hasIosDevice = false;
    std::function<qint64()> m_nowMs;

    RowsModel *m_daily;
    RowsModel *m_schedules;
    RowsModel *m_appCategories;
    RowsModel *m_appRules;
    RowsModel *m_webCategories;
    RowsModel *m_blockedSites;
    RowsModel *m_allowedSites;
};

} // namespace halcyne
