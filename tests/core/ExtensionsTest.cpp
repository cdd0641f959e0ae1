/*
 * Checks small stateless helpers: number and time formatting, stepping through enums, and random
 * choice by weight. The formatting tests run tables of inputs that include the awkward ones, such
 * as negative and non-finite values. The weighted choice is tested by counting many draws, and its
 * log is read to tell the normal path from the fallback.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "core/catalogue/drivers/DriverData.h"
#include "core/catalogue/karts/KartData.h"
#include "core/util/EnumExtensions.h"
#include "core/util/IntExtensionsMethods.h"
#include "core/util/ListExtensions.h"
#include "core/util/floatExtensions.h"
#include "support/TestEngine.h"

using testing::ElementsAre;

TEST(Extensions, OrdinalSuffixes) {
    // 11, 13 and 111 take "th" although they end in 1 or 3, while 21 and 22 follow their last
    // digit. Zero gets no suffix and a negative number gets "th".
    const std::pair<int, const char*> cases[] = {{0, ""},    {1, "st"},  {2, "nd"},  {3, "rd"},   {4, "th"}, {11, "th"},
                                                 {13, "th"}, {21, "st"}, {22, "nd"}, {111, "th"}, {-1, "th"}};
    for (const auto& [value, suffix] : cases) EXPECT_EQ(IntExtensionsMethods::ToSuffix(value), suffix) << value;
}

TEST(Extensions, RaceTimesRoundToHundredthsAndCarry) {
    // Rounding comes before the split into minutes, so 59.999 becomes 1'00"00 and not 0'60"00.
    // Minutes wrap at the hour, which leaves 0'00"50 of 3600.5, and negative or non-finite times
    // show as zero.
    const std::pair<float, const char*> cases[] = {{75.5f, "1'15\"50"},  {83.456f, "1'23\"46"}, {0.004f, "0'00\"00"},
                                                   {1.996f, "0'02\"00"}, {59.999f, "1'00\"00"}, {3600.5f, "0'00\"50"},
                                                   {-3.0f, "0'00\"00"},  {NAN, "0'00\"00"},     {INFINITY, "0'00\"00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(floatExtensions::FormatTimeWithDecimals(seconds), text);
    EXPECT_EQ(floatExtensions::FormatTimeWithDecimalsSemiColonPeriod(83.456f), "1:23.46");
}

TEST(Extensions, EnumsStepRoundAndFallBackToTheirNames) {
    using namespace EnumExtensions;
    using enum DriverData::Nationality;
    const auto undeclared = static_cast<DriverData::Nationality>(77);

    // USA is the first value and NZL the last, so stepping wraps between them. From a value
    // outside the enum, Next gives the first and Previous the last.
    EXPECT_THAT((std::array{Next(USA), Next(NZL), Next(undeclared)}), ElementsAre(JPN, USA, USA));
    EXPECT_THAT((std::array{Previous(JPN), Previous(USA), Previous(undeclared)}), ElementsAre(USA, NZL, NZL));
    EXPECT_EQ(GetDisplayName(NZL), "New Zealand");
    EXPECT_EQ(GetDisplayName(KartData::KartGenType::Sprint), "Sprint");
    EXPECT_EQ(GetDisplayName(undeclared), "77");
}

TEST(Extensions, WeightedPicksFollowTheWeights) {
    struct Item {
        int weight;
        int picks = 0;
        [[nodiscard]] int randomSelectionWeighting() const { return weight; }
    };
    Item never{0}, rare{1}, common{3}, alsoNever{0};
    const LogCapture log;

    for (int i = 0; i < 4000; ++i)
        ++ListExtensions::WeightedRandomSelectItem(std::vector{&never, &rare, &common})->picks;
    EXPECT_EQ(never.picks, 0);
    // The weights add up to 4, so rare should get a quarter of 4000 draws. The standard deviation
    // is about 27, which puts the tolerance of 100 beyond three and a half of them.
    EXPECT_NEAR(rare.picks, 1000, 100);
    EXPECT_THAT(log.lines, testing::IsEmpty());

    for (int i = 0; i < 20; ++i) ++ListExtensions::WeightedRandomSelectItem(std::vector{&never, &alsoNever})->picks;
    // The product is above zero only if both items were picked, so with all weights at 0 the
    // choice still spreads over the list.
    EXPECT_GT(never.picks * alsoNever.picks, 0);
    EXPECT_TRUE(log.Contains("All rarity Weighting is set to 0"));
    EXPECT_EQ(ListExtensions::WeightedRandomSelectItem(std::vector<Item*>{}), nullptr);
}
