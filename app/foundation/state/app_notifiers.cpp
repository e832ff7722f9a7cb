/*
 * Holds one set of values that C++ and QML share, and translates theme modes to and from their
 * stored words. Both sides reach the same object, which instance() builds on first use and
 * create() hands to the QML engine. New values are stored before their signal goes out, so a
 * listener reading back sees the new one.
 */
#include "foundation/state/app_notifiers.h"

#include <QJSEngine>

namespace halcyne {

AppNotifiers &AppNotifiers::instance()
{
    static AppNotifiers *notifiers = new AppNotifiers; // lives as long as the app
    return *notifiers;
}

AppNotifiers *AppNotifiers::create(QQmlEngine *, QJSEngine *)
{
    auto *self = &instance();
    // Without this the engine could delete the object while instance() went on returning it.
    QJSEngine::setObjectOwnership(self, QJSEngine::CppOwnership);
    return self;
}

void AppNotifiers::setAppThemeMode(ThemeMode mode)
{
    if (m_themeMode == mode)
        return;
    m_themeMode = mode;
    Q_EMIT appThemeModeChanged();
}

void AppNotifiers::setParentProfile(const QVariant &profile)
{
    // A fresh reply is always a new value, even when its members are equal.
    m_parentProfile = profile;
    Q_EMIT parentProfileChanged();
}

int AppNotifiers::bumpFamilyDataRevision()
{
    // From 0 this returns 0 and listeners read 1. The local keeps the result right even if a
    // listener bumps again during the signal.
    const int previous = m_familyDataRevision++;
    Q_EMIT familyDataRevisionChanged();
    return previous;
}

int AppNotifiers::bumpPageRevisitRevision()
{
    const int previous = m_pageRevisitRevision++;
    Q_EMIT pageRevisitRevisionChanged();
    return previous;
}

void AppNotifiers::setOwnTitleBarCount(int count)
{
    if (m_ownTitleBarCount == count)
        return;
    m_ownTitleBarCount = count;
    Q_EMIT ownTitleBarCountChanged();
}

void AppNotifiers::setOpenPageRouteCount(int count)
{
    if (m_openPageRouteCount == count)
        return;
    m_openPageRouteCount = count;
    Q_EMIT openPageRouteCountChanged();
}

AppNotifiers::ThemeMode themeModeFromText(const QString &text)
{
    if (text == QLatin1String("light"))
        return AppNotifiers::ThemeMode::Light;
    if (text == QLatin1String("dark"))
        return AppNotifiers::ThemeMode::Dark;
    // The match is exact, so "Dark" lands here, as does the "system" that themeModeText writes.
    return AppNotifiers::ThemeMode::System;
}

QString themeModeText(AppNotifiers::ThemeMode mode)
{
    switch (mode) {
    case AppNotifiers::ThemeMode::Light:
        return QStringLiteral("light");
    case AppNotifiers::ThemeMode::Dark:
        return QStringLiteral("dark");
    case AppNotifiers::ThemeMode::System:
        break;
    }
    return QStringLiteral("system");
}

} // namespace halcyne
