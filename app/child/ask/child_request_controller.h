#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace halcyne {

// The ask-a-parent sheet: what is asked for (more time, an app, a website), for how
// long, and an optional note. submit() checks the address and gives the sheet's result
// {message, minutes, subject}, or nothing while the address is refused.
class ChildRequestController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY setupChanged)
    Q_PROPERTY(QString subject READ subject WRITE setSubject NOTIFY setupChanged)
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY setupChanged)

    Q_PROPERTY(QString headerIcon READ headerIcon NOTIFY setupChanged)
    Q_PROPERTY(QString headerTitle READ headerTitle NOTIFY setupChanged)
    Q_PROPERTY(QString headerSubtitle READ headerSubtitle NOTIFY setupChanged)
    Q_PROPERTY(bool showsAppChip READ showsAppChip NOTIFY setupChanged)
    Q_PROPERTY(QString appName READ appName NOTIFY setupChanged)
    Q_PROPERTY(QString appDetail READ appDetail NOTIFY setupChanged)
    Q_PROPERTY(bool showsWebsiteField READ showsWebsiteField NOTIFY setupChanged)
    Q_PROPERTY(bool focusWebsiteAtOnce READ focusWebsiteAtOnce NOTIFY setupChanged)
    Q_PROPERTY(QString durationCaption READ durationCaption NOTIFY setupChanged)
    Q_PROPERTY(QVariantList presets READ presets NOTIFY setupChanged)
    Q_PROPERTY(bool allowRestOfToday READ allowRestOfToday NOTIFY setupChanged)
    Q_PROPERTY(int maxMinutes READ maxMinutes NOTIFY setupChanged)
    Q_PROPERTY(QStringList quickReasons READ quickReasons CONSTANT)

    Q_PROPERTY(QString websiteText READ websiteText WRITE setWebsiteText NOTIFY websiteChanged)
    Q_PROPERTY(QString websiteError READ websiteError NOTIFY websiteChanged)
    Q_PROPERTY(int minutes READ minutes WRITE setMinutes NOTIFY minutesChanged)
    Q_PROPERTY(QString note READ note WRITE setNote NOTIFY noteChanged)
    Q_PROPERTY(QString sendLabel READ sendLabel NOTIFY minutesChanged)

public:
    static constexpr int kNoteLimit = 200;

    explicit ChildRequestController(QObject *parent = nullptr) : QObject(parent) {}

    QString kind() const { return m_kind; }
    void setKind(const QString &kind);
    QString subject() const { return m_subject; }
    void setSubject(const QString &subject);
    QString label() const { return m_label; }
    void setLabel(const QString &label);

    QString headerIcon() const;
    QString headerTitle() const;
    QString headerSubtitle() const;
    bool showsAppChip() const { return m_kind == QLatin1String("app"); }
    QString appName() const;
    QString appDetail() const;
    bool showsWebsiteField() const { return m_kind == QLatin1String("website"); }
    bool focusWebsiteAtOnce() const { return showsWebsiteField() && m_subject.isEmpty(); }
    QString durationCaption() const;
    QVariantList presets() const;
    bool allowRestOfToday() const { return !isTime(); }
    int maxMinutes() const { return isTime() ? 240 : 720; }
    QStringList quickReasons() const;

    QString websiteText() const { return m_websiteText; }
    void setWebsiteText(const QString &text);
    QString websiteError() const { return m_websiteError; }
    int minutes() const { return m_minutes; }
    void setMinutes(int minutes);
    QString note() const { return m_note; }
    void setNote(const QString &note);
    QString sendLabel() const;

    // A quick reason replaces the whole note.
    Q_INVOKABLE void useQuickReason(const QString &reason) { setNote(reason); }
    // The sheet's result as a map, or null (the address is refused; the sheet stays).
    // Once a result was given, later calls give null: the ask goes out once.
    Q_INVOKABLE QVariant submit();

Q_SIGNALS:
    void setupChanged();
    void websiteChanged();
    void minutesChanged();
    void noteChanged();

private:
    bool isTime() const { return m_kind == QLatin1String("time"); }

    QString m_kind = QStringLiteral("time");
    QString m_subject;
    QString m_label;
    QString m_websiteText;
    QString m_websiteError;
    QString m_note;
    int m_minutes = 60;
    bool m_minutesChosen = false;
    bool m_websiteEdited = false;
    bool m_sent = false;
};

} // namespace halcyne
