/*
 * Offers the choices for a new child, holds what the dialog edits and sends the result to the
 * cloud. Two fixed tables of label and value pairs feed both the lists on show and the setters'
 * checks, so an age band or level is stored only if it is listed. The flow is a coroutine: it
 * opens the dialog with a fresh form, waits for the answer, copies the values out and then waits
 * for the request behind a progress overlay.
 */
#include "add_child.h"

#include "foundation/cloud/parent_api_client.h"
#include "foundation/ui/app_navigator.h"
#include "foundation/ui/presenters.h"

#include <QQmlEngine>
#include <QUrl>


namespace halcyne {

namespace {

struct Choice {
    const char *label;
    const char *value;
};

// The labels use an en dash, the values a plain hyphen.
constexpr Choice kAgeGroups[] = {
    {"3–5 years", "3-5"},    {"6–8 years", "6-8"},     {"9–12 years", "9-12"},
    {"13–15 years", "13-15"}, {"16–17 years", "16-17"}, {"Custom", "custom"},
};
constexpr Choice kLevels[] = {{"Strict", "strict"}, {"Balanced", "balanced"}, {"Relaxed", "relaxed"}};

// Labels are decoded as UTF-8 because of the en dash; the values are plain ASCII.
template <std::size_t N>
QVariantList choiceList(const Choice (&choices)[N])
{
    QVariantList list;
    for (const Choice &c : choices)
        list.append(QVariantMap{{QStringLiteral("label"), QString::fromUtf8(c.label)},
                                {QStringLiteral("value"), QString::fromLatin1(c.value)}});
    return list;
}

template <std::size_t N>
bool isChoice(const Choice (&choices)[N], const QString &value)
{
    for (const Choice &c : choices) {
        if (value == QLatin1String(c.value))
            return true;
    }
    return false;
}

} // namespace

AddChildForm::AddChildForm(QObject *parent) : QObject(parent) {}

void AddChildForm::setName(const QString &name)
{
    // An unchanged value emits nothing, so a two-way binding settles instead of notifying again.
    if (m_name == name)
        return;
    m_name = name;
    Q_EMIT changed();
}

void AddChildForm::setAgeBand(const QString &value)
{
    if (m_ageBand == value || !isChoice(kAgeGroups, value))
        return;
    m_ageBand = value;
    Q_EMIT changed();
}

void AddChildForm::setLevel(const QString &value)
{
    if (m_level == value || !isChoice(kLevels, value))
        return;
    m_level = value;
    Q_EMIT changed();
}

// Derived from the stored value on each call: the initial "9-12" gives 2, the third entry.
int AddChildForm::ageGroupIndex() const
{
    for (int i = 0; i < int(std::size(kAgeGroups)); ++i) {
        if (m_ageBand == QLatin1String(kAgeGroups[i].value))
            return i;
    }
    return -1;
}

QVariantList AddChildForm::ageGroups()
{
    return choiceList(kAgeGroups);
}

QVariantList AddChildForm::levels()
{
    return choiceList(kLevels);
}

QCoro::Task<bool> startAddChild(QPointer<QObject> page)
{
    if (!AppNavigator::root())
        co_return false;
    try {
        // The dialog's script engine owns the form, so it outlives the dialog's exit
        // animation; the values are read as soon as the dialog closes.
        auto *form = new AddChildForm;
        QQmlEngine::setObjectOwnership(form, QQmlEngine::JavaScriptOwnership);
        QPointer<AddChildForm> formRef(form);
        QVariantMap properties;
        properties.insert(QStringLiteral("form"), QVariant::fromValue(form));
        auto dialog = showAppDialog(QUrl(QStringLiteral("qrc:/Halcyne/AddChildDialog.qml")), properties);
        const QVariant answer = co_await std::move(dialog);
        // Anything but a plain true counts as a cancel. Page and form are guarded pointers because
        // either can be destroyed during the wait.
        if (!page || !formRef || answer != QVariant(true))
            co_return false;
        // Copied before the next wait, since the script engine may collect the form once the
        // dialog is gone.
        const QString name = formRef->name().trimmed();
        const QString ageBand = formRef->ageBand();
        const QString level = formRef->level();
        auto adding = runWithProgress(ParentApiClient::instance().addChild(name, ageBand, level),
                                      QStringLiteral("Adding ") + name + QStringLiteral("…"));
        co_await std::move(adding);
        co_return true;
    } catch (const std::exception &e) {
        if (page)
            showToast(errorMessageToShow(e));
    } catch (...) {
        if (page)
            showToast(QString::fromLatin1(kGenericErrorMessage));
    }
    co_return false;
}

} // namespace halcyne
