/*
 * Chooses a picture for an ad unit, shows it once and reports what becomes of it. The constructor
 * looks for the picture at once but posts the outcome, so that the listener is not called during
 * construction. Later reports come from Show and from the screen it opens, and all pass through
 * Reporter.
 */
#include "platform/ads/HouseAd.h"

#include "engine/assets/Fields.h"
#include "engine/base/MainThread.h"
#include "engine/scene/loading/Template.h"
#include "engine/widgets/canvas/Canvas.h"
#include "platform/ads/HouseAdScreen.h"

namespace {

struct AdUnits {
    std::map<std::string, std::vector<std::string>> units;

    void Declare(Fields& fields) { fields.Add("units", units); }
};

// Shared by all units, and moved on only when a screen has been made.
std::size_t adsShown = 0;

std::shared_ptr<const Template> NextPicture(const std::string& unitId) {
    const auto table = Assets::Load<AdUnits>("Ads/Units");
    if (!table) return nullptr;
    const auto unit = table->units.find(unitId);
    if (unit == table->units.end() || unit->second.empty()) return nullptr;
    // With three ads in the unit and four shown so far, 4 % 3 picks the one at index 1.
    return Assets::Load<Template>(unit->second[adsShown % unit->second.size()]);
}

}  // namespace

HouseAd::HouseAd(Kind kind, const std::string& unitId, Listener listener)
    : kind(kind), state(std::make_shared<State>(State{std::move(listener), NextPicture(unitId)})) {
    // Captures the reporter rather than `this`, since the ad may be gone when the post runs.
    MainThread::Post([report = Reporter(), found = state->picture != nullptr] {
        report(found ? Report::Loaded : Report::FailedToLoad);
    });
}

void HouseAd::Show() {
    const Listener report = Reporter();
    const Handle<Canvas> canvas = Canvas::Instance();
    // The exchange comes first, so an attempt uses the ad up even when there is no canvas.
    const bool canShow = std::exchange(state->loaded, false) && canvas;
    const Handle<GameObject> screen = canShow ? Instantiate("Ads/Screen", &canvas->transform()) : nullptr;
    if (!screen) return report(Report::FailedToShow);
    ++adsShown;
    screen->GetComponent<HouseAdScreen>()->Open(*state->picture, kind, report);
}

HouseAd::Listener HouseAd::Reporter() const {
    return [watched = std::weak_ptr(state)](Report report) {
        // Holds the state until the listener returns, which lets the listener destroy the ad from
        // within its own call.
        const std::shared_ptr<State> ad = watched.lock();
        if (!ad) return;
        // Set before the listener hears of it, so IsLoaded already agrees with the report.
        ad->loaded = report == Report::Loaded;
        ad->listener(report);
    };
}
