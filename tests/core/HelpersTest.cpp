/*
 * Gathers the checks of code that needs no running game: the state machine, formatting, enum
 * stepping, weighted choice, the quality tier of a device and achievement progress. Most tests
 * feed a table of inputs to one function and compare the results. The device test replaces a
 * shared current profile before each question, while the state machine tests record what callbacks
 * see.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "core/QualityManager.h"
#include "core/catalogue/DriverData.h"
#include "core/catalogue/KartData.h"
#include "core/settings/GameServicesDatabase.h"
#include "core/util/EnumExtensions.h"
#include "core/util/FastStateMachine.h"
#include "core/util/IntExtensionsMethods.h"
#include "core/util/floatExtensions.h"
#include "platform/device/DeviceProfile.h"
#include "support/TestEngine.h"

using testing::ElementsAre;

TEST(FastStateMachine, AStateBecomesCurrentOnlyAfterItsEntry) {
    std::vector<std::string> calls;
    FastStateMachine machine;
    const auto note = [&](std::string what) {
        return [&, what] {
            calls.push_back(what + " in " + (machine.CurrentState() ? machine.CurrentState()->Name : "-"));
        };
    };
    FastStateMachine::State a("a", note("enter a"), nullptr, note("exit a"));
    FastStateMachine::State b("b", note("enter b"), nullptr, note("exit b"));

    // b is entered twice in a row to show that a change to the current state is a real one: its
    // exit and entry both run again.
    for (auto* state : {&a, &b, &b}) machine.ChangeState(state);
    machine.ChangeState(nullptr);

    EXPECT_THAT(calls, ElementsAre("enter a in -", "exit a in a", "enter b in a", "exit b in b", "enter b in b",
                                   "exit b in b"));
    // Null has no entry to run, so b stays current although its exit has been called.
    EXPECT_EQ(machine.CurrentState(), &b);
}

TEST(FastStateMachine, OnlyUpdatesAdvanceTheClockAndEntryRestartsIt) {
    std::vector<float> seen;
    FastStateMachine machine;
    const auto note = [&](float) { seen.push_back(machine.CurrentStateTime()); };
    FastStateMachine::State state("state", nullptr, note, note, nullptr);

    // Time passed without a state is not carried over; the 1.0 does not show up in the first value
    // recorded.
    machine.Update(1.0f);
    machine.ChangeState(&state);
    machine.Update(0.25f);
    machine.FixedUpdate(0.5f);
    machine.ChangeState(&state);
    machine.Update(0.125f);

    // Exact comparison works because 0.25 and 0.125 have exact binary forms.
    EXPECT_THAT(seen, ElementsAre(0.25f, 0.25f, 0.125f));
}

TEST(Helpers, OrdinalSuffixes) {
    // The last two digits decide before the last one does: 111 ends in 11 and takes "th", where 21
    // takes "st".
    const std::pair<int, const char*> cases[] = {{0, ""},    {1, "st"},  {2, "nd"},  {3, "rd"},   {4, "th"}, {11, "th"},
                                                 {13, "th"}, {21, "st"}, {22, "nd"}, {111, "th"}, {-1, "th"}};
    for (const auto& [value, suffix] : cases) EXPECT_EQ(IntExtensionsMethods::ToSuffix(value), suffix) << value;
}

TEST(Helpers, RaceTimesRoundToHundredthsAndCarry) {
    // 1.996 rounds up into the next second and 59.999 into the next minute, while 0.004 rounds
    // down to nothing. No hour is shown, so 3600.5 reads as half a second.
    const std::pair<float, const char*> cases[] = {{75.5f, "1'15\"50"},  {83.456f, "1'23\"46"}, {0.004f, "0'00\"00"},
                                                   {1.996f, "0'02\"00"}, {59.999f, "1'00\"00"}, {3600.5f, "0'00\"50"},
                                                   {-3.0f, "0'00\"00"},  {NAN, "0'00\"00"},     {INFINITY, "0'00\"00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(floatExtensions::FormatTimeWithDecimals(seconds), text);
    EXPECT_EQ(floatExtensions::FormatTimeWithDecimalsSemiColonPeriod(83.456f), "1:23.46");
}

TEST(Helpers, EnumsStepRoundAndFallBackToTheirNames) {
    using namespace EnumExtensions;
    using enum DriverData::Nationality;
    // A value that no enumerator has, to test what the helpers do when they can't find their
    // starting point.
    const auto undeclared = static_cast<DriverData::Nationality>(77);

    EXPECT_THAT((std::array{Next(USA), Next(NZL), Next(undeclared)}), ElementsAre(JPN, USA, USA));
    EXPECT_THAT((std::array{Previous(JPN), Previous(USA), Previous(undeclared)}), ElementsAre(USA, NZL, NZL));
    // Names come from three sources: a display text such as "New Zealand", the enumerator's own
    // name for Sprint, and the bare number for 77.
    EXPECT_EQ(GetDisplayName(NZL), "New Zealand");
    EXPECT_EQ(GetDisplayName(KartData::KartGenType::Sprint), "Sprint");
    EXPECT_EQ(GetDisplayName(undeclared), "77");
}

TEST(Helpers, WeightedPicksFollowTheWeights) {
    struct Item {
        int weight;
        int picks = 0;
        [[nodiscard]] int randomSelectionWeighting() const { return weight; }
    };
    Item never{0}, rare{1}, common{3}, alsoNever{0};
    const LogCapture log;

    // The function returns one of the pointers it was given, so the increment counts on the items
    // declared above.
    for (int i = 0; i < 4000; ++i)
        ++ListExtensions::WeightedRandomSelectItem(std::vector{&never, &rare, &common})->picks;
    EXPECT_EQ(never.picks, 0);
    EXPECT_NEAR(rare.picks, 1000, 100);
    // The log must be checked before the all-zero draws below, which write to it.
    EXPECT_THAT(log.lines, testing::IsEmpty());

    for (int i = 0; i < 20; ++i) ++ListExtensions::WeightedRandomSelectItem(std::vector{&never, &alsoNever})->picks;
    EXPECT_GT(never.picks * alsoNever.picks, 0);
    EXPECT_TRUE(log.Contains("All rarity Weighting is set to 0"));
    // The element type is spelled out because an empty list offers nothing to deduce it from. An
    // empty list yields null, so callers must check before they use the result.
    EXPECT_EQ(ListExtensions::WeightedRandomSelectItem(std::vector<Item*>{}), nullptr);
}

TEST(QualityManager, TheWeakestTraitOfTheDeviceSetsTheTier) {
    using enum QualityManager::Quality;
    // Most rows change a single trait, so the tier can be traced to it. Memory turns Low below
    // 1000, though 0 does not count as little. Android levels give Low up to 22, Medium from 23 to
    // 27 and High from 28. An iOS profile with nothing else filled in ranks Low.
    const std::pair<DeviceProfile, QualityManager::Quality> cases[] = {
        {{}, High},
        {{.systemMemoryMb = 999}, Low},
        {{.systemMemoryMb = 1000}, High},
        {{.systemMemoryMb = 0}, High},
        {{.androidApiLevel = 22}, Low},
        {{.androidApiLevel = 23}, Medium},
        {{.androidApiLevel = 27}, Medium},
        {{.androidApiLevel = 28}, High},
        {{.graphicsTier = 0}, Medium},
        {{.platform = DeviceProfile::Platform::IOS}, Low},
        {{.platform = DeviceProfile::Platform::Other, .isEditor = true}, High},
    };
    for (const auto& test : cases) {
        // Sets the whole profile, so no trait is left over from the row before.
        DeviceProfile::SetCurrent(test.first);
        // `test` is a reference into the array, so subtracting the array's start gives the index
        // of the row.
        EXPECT_EQ(QualityManager::GetDeviceGraphicsLevel(), test.second) << "case " << &test - cases;
    }
}

TEST(AchievementData, ProgressIsAClampedPercentage) {
    const PellomarKit::AchievementData tenSteps{.increments = 10};
    // 3 of 10 steps is 30%. Progress beyond the steps stays at 100 and negative progress at 0.
    EXPECT_FLOAT_EQ(tenSteps.GetPercentCompleted(3), 30.0f);
    EXPECT_EQ(tenSteps.GetPercentCompleted(10), 100.0f);
    EXPECT_EQ(tenSteps.GetPercentCompleted(15), 100.0f);
    EXPECT_EQ(tenSteps.GetPercentCompleted(-2), 0.0f);
    // Without a number of increments the achievement counts as complete, even at a progress of 0.
    EXPECT_EQ(PellomarKit::AchievementData{}.GetPercentCompleted(0), 100.0f);
}
