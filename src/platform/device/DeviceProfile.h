#pragma once

#include <string>

/// What the game may ask about the device it runs on. A desktop answers as a current phone would.
struct DeviceProfile {
    enum class Platform { Android, IOS, Other };

    [[nodiscard]] static const DeviceProfile& Current();
    /// Stands another device in for this one. The quality tier is chosen at start-up, so call it before that.
    static void SetCurrent(DeviceProfile profile);

    Platform platform = Platform::Android;  ///< whose service identifiers apply
    bool isEditor = false;
    int systemMemoryMb = 8192;  ///< 0 when unknown
    int androidApiLevel = 34;   ///< meaningless on other platforms
    int graphicsTier = 2;       ///< 0 is the weakest of three
    bool hasPressureTouch = false;
    std::string graphicsApi = "OpenGLES3";
    std::string model = "Desktop";
    std::string operatingSystem = "Linux";
};
