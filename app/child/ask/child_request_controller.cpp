/*
 * Holds a child's request for more time, an app or a website, and builds the map to send. Kind,
 * subject and label shape the texts and the defaults, while m_minutesChosen and m_websiteEdited
 * mark what was set by hand, so that later setup changes leave it alone. submit checks the website
 * and gives a result once.
 */
#include "child/ask/child_request_controller.h"

#include "child/ask/website_host.h"
#include "foundation/format/duration_format.h"

namespace halcyne {

void ChildRequestController::setKind(const QString &kind)
{
    if (m_kind == kind)
        return;
    m_kind = kind;
    // The default follows the kind until minutes are chosen: going from time to an app moves 60 to
    // 120, but a chosen 45 stays.
    if (!m_minutesChosen)
        m_minutes = isTime() ? 60 : 120;
    if (!m_websiteEdited)
        m_websiteText = showsWebsiteField() ? m_subject : QString();
    // Emitted after all the fields are updated, so a slot that reads minutes or website on the
    // first signal already sees the new values.
    Q_EMIT setupChanged();
    Q_EMIT minutesChanged();
    Q_EMIT websiteChanged();
}

void ChildRequestController::setSubject(const QString &subject)
{
    if (m_subject == subject)
        return;
    m_subject = subject;
    if (!m_websiteEdited)
        m_websiteText = showsWebsiteField() ? m_subject : QString();
    Q_EMIT setupChanged();
    Q_EMIT websiteChanged();
}

void ChildRequestController::setLabel(const QString &label)
{
    if (m_label == label)
        return;
    m_label = label;
    Q_EMIT setupChanged();
}

QString ChildRequestController::appName() const
{
    if (!m_label.isEmpty())
        return m_label;
    // An app without a label gets a neutral phrase, so its raw subject does not end up in the
    // title.
    return m_kind == QLatin1String("app") ? QStringLiteral("this app") : m_subject;
}

QString ChildRequestController::headerIcon() const
{
    if (isTime())
        return QStringLiteral("more_time");
    if (m_kind == QLatin1String("app"))
        return QStringLiteral("lock_open");
    return QStringLiteral("language");
}

QString ChildRequestController::headerTitle() const
{
    if (isTime())
        return QStringLiteral("Ask for more time");
    if (m_kind == QLatin1String("app"))
        return QStringLiteral("Unlock ") + appName();
    return m_subject.isEmpty() ? QStringLiteral("Unlock a website") : QStringLiteral("Unlock ") + m_subject;
}

QString ChildRequestController::headerSubtitle() const
{
    if (isTime())
        return QStringLiteral("Extra minutes on top of today's screen time.");
    if (m_kind == QLatin1String("app"))
        return QStringLiteral("Your parent gets a message and can open ") + appName() + QStringLiteral(" for you.");
    return QStringLiteral("Your parent gets a message and can open it for you.");
}

QString ChildRequestController::appDetail() const
{
    // Leaves the line empty when the subject would only repeat the label or starts with "ios.".
    if (m_subject.isEmpty() || m_subject.startsWith(QLatin1String("ios.")) || m_subject == m_label)
        return {};
    return m_subject;
}

QString ChildRequestController::durationCaption() const
{
    return isTime() ? QStringLiteral("How much more time?") : QStringLiteral("For how long?");
}

QVariantList ChildRequestController::presets() const
{
    if (isTime())
        return {15, 30, 45, 60, 90};
    return {15, 30, 60, 120};
}

QStringList ChildRequestController::quickReasons() const
{
    return {QStringLiteral("For homework"), QStringLiteral("Just a little longer"),
            QStringLiteral("To talk to family"), QStringLiteral("Something for school")};
}

void ChildRequestController::setWebsiteText(const QString &text)
{
    // Writing the prefilled text back unchanged does not count as an edit, so the field keeps
    // following the subject.
    if (m_websiteText == text)
        return;
    m_websiteText = text;
    m_websiteEdited = true;
    m_websiteError.clear(); // typing clears the complaint
    Q_EMIT websiteChanged();
}

void ChildRequestController::setMinutes(int minutes)
{
    // Set before the comparison, so picking the value already shown is a choice too: a picked 60
    // stays 60 when the kind changes.
    m_minutesChosen = true;
    if (m_minutes == minutes)
        return;
    m_minutes = minutes;
    Q_EMIT minutesChanged();
}

void ChildRequestController::setNote(const QString &note)
{
    const QString limited = note.left(kNoteLimit);
    if (m_note == limited) {
        if (limited != note)
            Q_EMIT noteChanged(); // the field shows the refused characters gone
        return;
    }
    m_note = limited;
    Q_EMIT noteChanged();
}

QString ChildRequestController::sendLabel() const
{
    return isTime() ? QStringLiteral("Ask for ") + formatDurationChoice(m_minutes) : QStringLiteral("Send request");
}

QVariant ChildRequestController::submit()
{
    // A second tap gets an invalid QVariant, so a request is not handed out twice.
    if (m_sent)
        return {};
    QString subject = m_subject;
    if (showsWebsiteField()) {
        const auto host = websiteHostFromInput(m_websiteText);
        // Returning before m_sent is set lets the child correct the address and submit again.
        if (!host) {
            m_websiteError = QStringLiteral("Type the website address, like example.com");
            Q_EMIT websiteChanged();
            return {};
        }
        // The result carries the host taken from the input, not the text as typed.
        subject = *host;
    }
    m_sent = true;
    return QVariantMap{{QStringLiteral("message"), m_note.trimmed()},
                       {QStringLiteral("minutes"), m_minutes},
                       {QStringLiteral("subject"), subject}};
}

} // namespace halcyne
