#include "foundation/time/world_clock_manager.hpp"

#include "engine/math/scalar.hpp"
#include "engine/platform/device.hpp"

namespace wk {

DateTime WorldClockManager::GetCurrentDateTime() {
    return Date::ConvertToDateTime(startOnlineTime) + std::chrono::seconds(ToInt(Device::Uptime() - startOfflineTime));
}

}  // namespace wk
