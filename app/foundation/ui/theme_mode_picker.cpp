/*
 * Offers three theme modes from a fixed table and turns a pick or a tap into a stored setting. The
 * choice is not kept here: select and cycle start setThemeMode, while the current index, icon and
 * label are read from AppNotifiers on demand and announced again on its change signal.
 */
#include "foundation/ui/theme_mode_picker.h"

#include "foundation/state/theme_mode_setting.h"

#include <QCoroTask>
#include <QDebug>
#include <QJSEngine>

namespace halcyne {

namespace {
using Mode = AppNotifiers::ThemeMode;
struct Option {
    Mode mode;
    const char *icon;
    const char *label;
};
// Row order is the index that currentIndex returns and select accepts; the literal 3 in indexOf
// and select must match the number of rows.
constexpr Option kOptions[] = {
    {Mode::Light, "light_mode", "Light"},
    {Mode::System, "brightness_auto", "Auto"},
    {Mode::Dark, "dark_mode", "Dark"},
};

int indexOf(Mode mode)
{
    for (int i = 0; i < 3; ++i) {
        if (kOptions[i].mode == mode)
            return i;
    }
    // Falls back to the Auto row, so the icon and label lookups have a valid index for any mode.
    return 1;
}

// Errors are caught here because select and cycle drop the returned task, leaving no awaiter to
// receive them.
QCoro::Task<> store(Mode mode)
{
    try {
        co_await setThemeMode(mode);
    } catch (const std::exception &e) {
        qWarning() << "Halcyne could not store the theme:" << e.what();
    }
}
} // namespace

AppNotifiers::ThemeMode nextThemeMode(AppNotifiers::ThemeMode mode)
{
    switch (mode) {
    case Mode::Light:
        return Mode::Dark;
    case Mode::Dark:
        return Mode::System;
    case Mode::System:
        break;
    }
    return Mode::Light;
}

ThemeModeChoices *ThemeModeChoices::create(QQmlEngine *, QJSEngine *engine)
{
    return new ThemeModeChoices(engine);
}

ThemeModeChoices::ThemeModeChoices(QObject *parent) : QObject(parent)
{
    connect(&AppNotifiers::instance(), &AppNotifiers::appThemeModeChanged, this, &ThemeModeChoices::currentChanged);
}

QVariantList ThemeModeChoices::options() const
{
    QVariantList list;
    for (const Option &o : kOptions) {
        list.append(QVariantMap{{QStringLiteral("mode"), int(o.mode)},
                                {QStringLiteral("icon"), QString::fromLatin1(o.icon)},
                                {QStringLiteral("label"), QString::fromLatin1(o.label)}});
    }
    return list;
}

int ThemeModeChoices::currentIndex() const
{
    return indexOf(AppNotifiers::instance().appThemeMode());
}

QString ThemeModeChoices::currentIcon() const
{
    return QString::fromLatin1(kOptions[currentIndex()].icon);
}

QString ThemeModeChoices::currentLabel() const
{
    return QString::fromLatin1(kOptions[currentIndex()].label);
}

void ThemeModeChoices::select(int optionIndex)
{
    if (optionIndex < 0 || optionIndex >= 3)
        return;
    store(kOptions[optionIndex].mode);
}

void ThemeModeChoices::cycle()
{
    store(nextThemeMode(AppNotifiers::instance().appThemeMode()));
}

} // namespace halcyne
