#pragma once

#include <utility>

#include "platform/device/DeviceProfile.h"

/// Another device in place of this one, for as long as it exists, so that the tests after it meet the real one.
class StandInDevice {
public:
    explicit StandInDevice(DeviceProfile profile) : real(DeviceProfile::Current()) {
        DeviceProfile::SetCurrent(std::move(profile));
    }
    ~StandInDevice() { DeviceProfile::SetCurrent(real); }
    StandInDevice(const StandInDevice&) = delete;
    StandInDevice& operator=(const StandInDevice&) = delete;

private:
    DeviceProfile real;
};
