// The tutorial's main roads are in tests/stories. These are the ones that a restored career cuts across.

#include "race/tutorial/Tutorial.h"

#include "menus/shop/ShopMenu.h"
#include "support/MenuGame.h"
#include "ui/popups/UIPopupsContainer.h"
#include "ui/popups/UIavatarController.h"

namespace {

/// The parameter is how many of Bix's messages have been closed.
class TutorialEndedUnderBix : public MenuGame, public testing::WithParamInterface<int> {};

TEST_P(TutorialEndedUnderBix, LendsNoKartAndLeavesTheStartMenuWorking) {
    const auto kart = profile().Kart();
    profile().tutorialActive = true;
    game.Tap("OnPlayBtn");
    for (int closed = 0; closed < GetParam(); ++closed) game.Press(Key::Escape);

    profile().tutorialActive = false;
    game.Press(Key::Escape);
    EXPECT_EQ(profile().Kart(), kart);
    game.Tap("OnShopBtn");
    EXPECT_TRUE(ui().shopMenu->IsShown());
}

INSTANTIATE_TEST_SUITE_P(, TutorialEndedUnderBix, testing::Values(0, 1));

using TutorialRevived = MenuGame;

TEST_F(TutorialRevived, TheResultsCanBeLeftThoughBixHasAlreadySaidHisPiece) {
    FinishWith(0);
    profile().tutorialActive = true;
    ASSERT_TRUE(Tutorial::DoStep(Tutorial::StepId::Praise));
    ui().popups->avatarController->gameObject().SetActive(false);

    game.Tap("OnExitBtn");
    game.WaitUntil([] { return GameManager::Instance()->state == GameManager::State::Menu; }, "the menus");
}

}  // namespace
