/*
 * Loads the settings asset once and shares it, names its fields for `Fields`, and chooses
 * advertising identifiers by platform.
 */
#include "core/settings/GameSettings.h"

#include "engine/assets/Fields.h"
#include "platform/device/DeviceProfile.h"

namespace PellomarKit {

std::string GameSettings::AdMobParams::MultiplatformString::id() const {
    switch (DeviceProfile::Current().platform) {
        case DeviceProfile::Platform::Android: return ANDROID;
        case DeviceProfile::Platform::IOS: return IOS;
        // Unlike the game services' `Id`, which falls back to Android's key, this yields an empty
        // text on other platforms.
        case DeviceProfile::Platform::Other: break;
    }
    return {};
}

void GameSettings::AdMobParams::MultiplatformString::Declare(Fields& fields) {
    fields.Add("name", name);
    fields.Add("IOS", IOS);
    fields.Add("ANDROID", ANDROID);
}

void GameSettings::AdMobParams::Declare(Fields& fields) {
    fields.Add("interstitialAdUnitIds", interstitialAdUnitIds);
    fields.Add("rewardedAdsUnitIds", rewardedAdsUnitIds);
}

const GameSettings* GameSettings::Instance() {
    static std::shared_ptr<const GameSettings> settings;
    // A load that gives null is tried again on the next call, while a successful one is kept in
    // the static pointer for the rest of the run. Callers get a plain pointer and must not delete
    // it.
    if (!settings) settings = Assets::Load<GameSettings>(dataInstanceName);
    return settings.get();
}

void GameSettings::Declare(Fields& fields) {
    fields.Add("privacyPolicyURL", privacyPolicyURL);
    fields.Add("storePageURL", storePageURL);
    fields.Add("supportEmail", supportEmail);
    fields.Add("admob", admob);
}

}  // namespace PellomarKit
