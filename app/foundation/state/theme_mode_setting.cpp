/*
 * Applies the theme before awaiting the store, so a failed write still leaves it switched.
 */
#include "foundation/state/theme_mode_setting.h"

#include "foundation/store/secure_store.h"

namespace halcyne {

QCoro::Task<> setThemeMode(AppNotifiers::ThemeMode mode)
{
    AppNotifiers::instance().setAppThemeMode(mode);
    co_await writeSecureValue(QString::fromLatin1(kThemeKey), themeModeText(mode));
}

} // namespace halcyne
