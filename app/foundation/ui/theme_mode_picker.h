#pragma once

// The choices of the theme-mode picker and what a tap does. ThemeModePicker.qml draws
// them (compact: one icon button cycling light → dark → system; full: a three-cell track).

#include "foundation/state/app_notifiers.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace halcyne {

// Light, dark, system → the next in the compact picker's cycle.
AppNotifiers::ThemeMode nextThemeMode(AppNotifiers::ThemeMode mode);

class ThemeModeChoices : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // [{ mode, icon, label }] in the picker's order: light, system ("Auto"), dark.
    Q_PROPERTY(QVariantList options READ options CONSTANT)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentChanged)
    Q_PROPERTY(QString currentIcon READ currentIcon NOTIFY currentChanged)
    Q_PROPERTY(QString currentLabel READ currentLabel NOTIFY currentChanged)
    Q_PROPERTY(QString compactTooltip READ compactTooltip NOTIFY currentChanged)
public:
    static ThemeModeChoices *create(QQmlEngine *, QJSEngine *);
    explicit ThemeModeChoices(QObject *parent = nullptr);

    QVariantList options() const;
    int currentIndex() const;
    QString currentIcon() const;
    QString currentLabel() const;
    QString compactTooltip() const { return QStringLiteral("Theme: ") + currentLabel(); }

    // setThemeMode with the option's mode (stored under "theme"); never throws.
    Q_INVOKABLE void select(int optionIndex);
    // The compact picker's tap: the next mode of the cycle.
    Q_INVOKABLE void cycle();

Q_SIGNALS:
    void currentChanged();
};

} // namespace halcyne
