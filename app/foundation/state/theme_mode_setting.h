#pragma once

#include "foundation/state/app_notifiers.h"

#include <QCoroTask>

namespace halcyne {

// Switches the app's theme at once, then remembers the choice under "theme".
QCoro::Task<> setThemeMode(AppNotifiers::ThemeMode mode);

} // namespace halcyne
