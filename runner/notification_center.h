#pragma once

#include <functional>

namespace halcyne::runner {

// Whether the app may show notifications, as the platform's notification centre says.
enum class NotificationAuthorization { NotDetermined, Denied, Authorized, Provisional };

class NotificationCenter {
public:
    virtual ~NotificationCenter() = default;
    // Asks for the current status; the answer arrives later, on the main thread.
    virtual void currentAuthorization(std::function<void(NotificationAuthorization)> done) = 0;
    // Asks the user for permission (badges, sounds and alerts).
    virtual void requestAuthorization() = 0;

    static NotificationCenter &system();
    static void setSystemForTesting(NotificationCenter *center);
};

} // namespace halcyne::runner
