#pragma once

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace halcyne {

// App-wide values shared by screens that do not know each other. Setting a value
// equal to the current one notifies nobody; listeners run synchronously.
class AppNotifiers : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(ThemeMode appThemeMode READ appThemeMode WRITE setAppThemeMode NOTIFY appThemeModeChanged)
    Q_PROPERTY(QVariant parentProfile READ parentProfile WRITE setParentProfile NOTIFY parentProfileChanged)
    Q_PROPERTY(int familyDataRevision READ familyDataRevision NOTIFY familyDataRevisionChanged)
    Q_PROPERTY(int pageRevisitRevision READ pageRevisitRevision NOTIFY pageRevisitRevisionChanged)
    Q_PROPERTY(int ownTitleBarCount READ ownTitleBarCount WRITE setOwnTitleBarCount NOTIFY ownTitleBarCountChanged)
    Q_PROPERTY(int openPageRouteCount READ openPageRouteCount WRITE setOpenPageRouteCount NOTIFY openPageRouteCountChanged)

public:
    enum class ThemeMode { Light, Dark, System };
    Q_ENUM(ThemeMode)

    static AppNotifiers &instance();
    static AppNotifiers *create(QQmlEngine *, QJSEngine *);

    ThemeMode appThemeMode() const { return m_themeMode; }
    void setAppThemeMode(ThemeMode mode);

    // The signed-in parent's account record (a map), or null.
    QVariant parentProfile() const { return m_parentProfile; }
    void setParentProfile(const QVariant &profile);

    int familyDataRevision() const { return m_familyDataRevision; }
    // Raises familyDataRevision by 1; returns the previous value.
    Q_INVOKABLE int bumpFamilyDataRevision();

    int pageRevisitRevision() const { return m_pageRevisitRevision; }
    Q_INVOKABLE int bumpPageRevisitRevision();

    int ownTitleBarCount() const { return m_ownTitleBarCount; }
    void setOwnTitleBarCount(int count);

    int openPageRouteCount() const { return m_openPageRouteCount; }
    void setOpenPageRouteCount(int count);

Q_SIGNALS:
    void appThemeModeChanged();
    void parentProfileChanged();
    void familyDataRevisionChanged();
    void pageRevisitRevisionChanged();
    void ownTitleBarCountChanged();
    void openPageRouteCountChanged();

private:
    AppNotifiers() = default;

    ThemeMode m_themeMode = ThemeMode::System;
    QVariant m_parentProfile;
    int m_familyDataRevision = 0;
    int m_pageRevisitRevision = 0;
    int m_ownTitleBarCount = 0;
    int m_openPageRouteCount = 0;
};

// "light" and "dark" name their modes; any other word follows the system.
AppNotifiers::ThemeMode themeModeFromText(const QString &text);
QString themeModeText(AppNotifiers::ThemeMode mode);

} // namespace halcyne
