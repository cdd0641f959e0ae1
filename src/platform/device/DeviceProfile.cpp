/*
 * Keeps one profile for the whole process, built with its defaults on first use and overwritten in
 * place by SetCurrent.
 */
#include "platform/device/DeviceProfile.h"

#include <utility>

namespace {

DeviceProfile& Device() {
    static DeviceProfile device;
    return device;
}

}  // namespace

const DeviceProfile& DeviceProfile::Current() {
    return Device();
}

void DeviceProfile::SetCurrent(DeviceProfile profile) {
    Device() = std::move(profile);
}
