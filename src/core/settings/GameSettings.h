#pragma once

#include <string>
#include <vector>

class Fields;

namespace PellomarKit {

/// The addresses and advertising identifiers of the game's accounts.
struct GameSettings {
    struct AdMobParams {
        struct MultiplatformString {
            std::string name;
            std::string IOS;
            std::string ANDROID;

            /// The identifier for this device; empty on any other platform.
            [[nodiscard]] std::string id() const;
            void Declare(Fields& fields);
        };

        std::vector<MultiplatformString> interstitialAdUnitIds;  ///< the first is the default unit
        std::vector<MultiplatformString> rewardedAdsUnitIds;     ///< the pre-race offer's, then the post-race offer's

        void Declare(Fields& fields);
    };

    static constexpr const char* dataInstanceName = "GameSettings";

    /// Loaded on first use; null while the asset is missing.
    [[nodiscard]] static const GameSettings* Instance();
    void Declare(Fields& fields);

    /// An empty address opens nothing.
    std::string privacyPolicyURL, storePageURL, supportEmail;
    AdMobParams admob;
};

}  // namespace PellomarKit

using PellomarKit::GameSettings;
