#pragma once

#include <functional>
#include <memory>
#include <string>

class Template;

/// One full-screen advertisement for the game's own wares, good for one showing. content/Ads/Units.json lists each
/// unit's ads, which take turns. Reports come on the main thread, and stop when the ad is destroyed.
class HouseAd {
public:
    enum class Kind { Interstitial, Rewarded };
    enum class Report { Loaded, FailedToLoad, Opening, FailedToShow, UserEarnedReward, Closed };
    using Listener = std::function<void(Report)>;

    /// Starts loading. The listener may destroy the ad.
    HouseAd(Kind kind, const std::string& unitId, Listener listener);

    [[nodiscard]] bool IsLoaded() const { return state->loaded; }
    void Show();

private:
    struct State {
        Listener listener;
        std::shared_ptr<const Template> picture;
        bool loaded = false;
    };

    /// Passes reports on for as long as this ad exists.
    [[nodiscard]] Listener Reporter() const;

    Kind kind;
    std::shared_ptr<State> state;
};
