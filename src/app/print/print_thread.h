#pragma once
// Work that must not hold up the interface: it runs on a thread of its own while the interface
// thread goes on handling events (repaints, the popup, the tray menu), and the call returns once
// the work has ended. An error the work throws is thrown again here.
#include <functional>

namespace grabwell {

void RunWhileEventsFlow(const std::function<void()>& work);

}  // namespace grabwell
