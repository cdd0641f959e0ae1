/*
 * Runs the career map: it builds nodes for the rounds along the route, scrolls to the current one
 * and opens up the rounds that follow. Init must come first, because without nodes OnEnable does
 * nothing. Enabling the map takes one of three ways, for the tutorial, a waiting skip or the plain
 * current round, and each leads to Refresh once it has a node. Refresh weighs the current round's
 * stars against the next round's state, then unlocks that round or reveals its group. Round states
 * are written before the routines animate them.
 */
#include "menus/map/UILevelMapController.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/rounds/RoundDatabase.h"
#include "core/save/GameSaver.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/input/Lifecycle.h"
#include "engine/scene/loading/Template.h"
#include "engine/tween/Tweens.h"
#include "menus/UIModeMenu.h"
#include "menus/friends/UISocialSidebar.h"
#include "menus/friends/UIlevelMapPlayerPortraits.h"
#include "menus/friends/UIplayerPortrait.h"
#include "menus/map/LevelMapRoute.h"
#include "menus/map/UILevelMapPan.h"
#include "race/tutorial/Tutorial.h"
#include "services/analytics/AnalyticsEvent.h"
#include "ui/overlay/UICommonElements.h"
#include "ui/overlay/UIStarsDisplay.h"
#include "ui/overlay/UITopLeftGroup.h"

namespace {

using Node = UILevelMapController::Node;

// The two places put the same point of the map in the middle of the screen, so a change of view keeps the scroll.
constexpr Vector3 HALF_SCREEN_POSITION{682.0f, 375.0f, 0.0f};
constexpr Vector3 FULL_SCREEN_POSITION{0.0f, 766.0f, 0.0f};
constexpr float HALF_SCREEN_SCALE = 0.5f;

constexpr float UNLOCK_DELAY = 0.5f;
constexpr float GLIDE_DELAY = 0.3f;
constexpr float GLIDE_SECONDS = 2.0f;
constexpr float SELECT_DELAY = 3.0f;
constexpr float SECONDS_BETWEEN_LOCKS = 0.2f;

// The root is included, since the container itself stands on the first stop.
void CollectTree(Transform& root, std::vector<Transform*>& tree) {
    tree.push_back(&root);
    for (Transform* child : root.children()) CollectTree(*child, tree);
}

template <class Predicate>
Node FindLast(const std::vector<Node>& nodes, Predicate matches) {
    // The search runs from the end, so the last match along the route wins; no match gives an
    // empty handle.
    const auto found = std::find_if(nodes.rbegin(), nodes.rend(), matches);
    return found == nodes.rend() ? Node() : *found;
}

/// A skipped round counts as won with every star.
void AwardSkippedRound(PlayerSettings& profile) {
    if (RoundSaveData* record = profile.CurrentRoundData()) record->SetStars(RoundSaveData::MAX_STARS);
}

/// The record of a node that counts towards the career; null for any other.
RoundSaveData* CareerRecord(const Node& node) {
    return node && node->round() && node->round()->category == Round::Category::Game ? node->RoundData() : nullptr;
}

}  // namespace

void UILevelMapController::Declare(Fields& fields) {
    fields.Require("route", route);
    fields.Require("nodeSkins", nodeSkins);
    fields.Require("nodePrefab", nodePrefab);
    fields.Require("nodesContainer", nodesContainer);
    fields.Require("animatedNodesContainer", animatedNodesContainer);
    fields.Require("backgroundContainer", backgroundContainer);
    fields.Require("highlight", highlight);
    fields.Require("portraits", portraits);
    fields.Require("panningController", panningController);
    fields.Require("modeMenu", modeMenu);
    fields.Handler("OnClick", [this] { OnClick(); });
}

void UILevelMapController::Init() {
    // Nodes are instantiated on the marks, so the marks have to exist first.
    route->MarkStops(nodesContainer->transform());
    BuildNodes();
    portraits->Init();
    nodesContainer->SetActive(true);
    backgroundContainer->SetActive(true);
    // A skip waiting for the map has been paid for already: a game that ends first still gives the round its stars.
    Lifecycle::OnQuit.Subscribe(this, [this] {
        if (!std::exchange(skippingRound, false)) return;
        AwardSkippedRound(profile());
        GameSaver::SoftSave();
    });
}

void UILevelMapController::BuildNodes() {
    std::vector<Transform*> places;
    CollectTree(nodesContainer->transform(), places);
    std::ranges::sort(
        places, {}, [](const Transform* place) -> const auto& { return place->gameObject().name; });

    const auto& rounds = roundDB().AllRounds;
    // The shortest supply sets the count: 300 places, 320 rounds and a limit of 250 make 250
    // nodes. Sorting the places by name puts them in route order, so place i belongs to rounds[i].
    const size_t count = std::min({places.size(), rounds.size(), static_cast<size_t>(game().maxRoundPlayable)});
    for (size_t i = 0; i < count; ++i) {
        const Handle<GameObject> object = nodePrefab->Instantiate(places[i]);
        object->name = "Round" + std::to_string(i + 1);
        nodes_.push_back(object->GetComponent<UILevelMapNode>());
        nodes_.back()->SetRound(rounds[i]);
    }
}

void UILevelMapController::Open(UISingleplayerMenu::State state) {
    const bool half = state == UISingleplayerMenu::State::halfScreen;
    transform().SetLocalPosition(half ? HALF_SCREEN_POSITION : FULL_SCREEN_POSITION);
    transform().SetLocalScale(Vector3::ONE * (half ? HALF_SCREEN_SCALE : 1.0f));
    portraits->localPlayerPortrait->RefreshAsLocalPlayer();
    // OnEnable works with the nodes' world positions, so the view's place and scale are set before
    // activation.
    gameObject().SetActive(true);
}

void UILevelMapController::OnEnable() {
    if (nodes_.empty()) return;
    if (Tutorial::active()) {
        Log::Info("Level-map disabled becuase the tutorial is active");
        Refresh(nodes_.front());
    } else if (std::exchange(skippingRound, false)) {
        SkipRound();
    } else {
        MoveToCurrentNode();
    }
}

Node UILevelMapController::GetCurrentNode() const {
    return GetNodeFromRound(profile().currentRound());
}

Node UILevelMapController::GetHighestAvailableNode() const {
    return FindLast(nodes_, [](const Node& node) {
        const RoundSaveData* record = CareerRecord(node);
        return record && record->state == Round::State::unlocked;
    });
}

Node UILevelMapController::GetNextNode(const Node& node) const {
    const auto found = std::ranges::find(nodes_, node);
    // The distance to the end is 1 for the last node and 0 for one not found; neither has a next
    // node.
    return nodes_.end() - found > 1 ? *(found + 1) : Node();
}

Node UILevelMapController::GetNodeFromRound(const std::shared_ptr<Round>& round) const {
    if (!round) return {};
    // The rounds themselves are compared, not their pointers, so another object for an equal round
    // still finds its node.
    return FindLast(nodes_, [&](const Node& node) { return *node->round() == *round; });
}

void UILevelMapController::MoveToCurrentNode() {
    const Node node = GetCurrentNode();
    if (!node) return;
    MoveTo(node);
    if (modeMenu->state == UIModeMenu::State::singleplayerPostRace) node->RevealStars();
    Refresh(node);
}

void UILevelMapController::MoveTo(const Node& node) {
    // The map moves opposite to the node's height, and the amount is capped at mapYMin: if that
    // were 0, a node at 0.6 would give -0.6 and one at -0.4 would give 0.
    panningController->MoveAbsolute({0.0f, std::min(mapYMin, -node->transform().position().y), 0.0f});
    panningController->RestrictWithinBounds(true);
}

void UILevelMapController::RefreshNodeRoundData() {
    for (const Node& node : nodes_) node->Refresh();
}

void UILevelMapController::Refresh(const Node& currentNode) {
    if (!currentNode) return;
    RefreshNodeRoundData();
    HighlightNode(currentNode);
    PlayerPortraitMoveTo(portraits->localPlayerPortrait->transform(), *currentNode->portraitAnchor);

    const RoundSaveData* record = currentNode->RoundData();
    const Node next = GetNextNode(currentNode);
    const RoundSaveData* nextRecord = CareerRecord(next);
    // A round without stars opens nothing. A locked successor is unlocked now; a hidden one first
    // has its group revealed, after which PlayReveal calls Refresh again and finds it locked. An
    // unlocked successor matches neither case, so further refreshes leave its state alone.
    if (!record || record->stars() == 0 || !nextRecord) return;
    if (nextRecord->state == Round::State::locked) {
        UnlockNode(next);
    } else if (nextRecord->state == Round::State::hidden) {
        RevealGroupOfRounds(currentNode);
    }
}

void UILevelMapController::HighlightNode(const Node& node) {
    highlight->SetPosition(node->transform().position());
}

void UILevelMapController::PlayerPortraitMoveTo(Transform& portrait, const Transform& target) {
    Tweens::Kill(portrait);
    portrait.SetPosition(target.position());
}

void UILevelMapController::PlayerPortraitMoveTo(Transform& portrait, const Transform& target, Callback onComplete) {
    Tweens::Kill(portrait);
    // The goal is turned into the parent's space because the map can scroll during the two
    // seconds, and a local goal moves along with it.
    const Vector3 goal = portrait.parent()->InverseTransformPoint(target.position());
    Tweens::MoveLocal(portrait, goal, GLIDE_SECONDS).SetEase(Ease::InOutCubic).OnComplete(std::move(onComplete));
}

void UILevelMapController::GlidePortraitTo(const Node& node) {
    PlayerPortraitMoveTo(portraits->localPlayerPortrait->transform(), *node->portraitAnchor, [this, node] {
        HighlightNode(node);
        portraits->HideFriendPortraitOnRound(node->round()->roundNumber());
    });
}

void UILevelMapController::UnlockNode(const Node& node) {
    // The state is written ahead of the sidebar refresh that reads it, and does not wait for the
    // animation, so the unlock holds even if PlayUnlock never gets to its end.
    node->RoundData()->state = Round::State::unlocked;
    // The sidebar ranks the player by the furthest round unlocked, which this one now is.
    UI().common->socialSidebar->RefreshLocalPlayerScoreOnly();
    // With the pre-race popup open, the current round is the one that the player is about to race.
    if (modeMenu->state != UIModeMenu::State::preRacePopup) profile().SetCurrentRound(node->round());

    if (IsShown()) {
        StartRoutine(PlayUnlock(node));
    } else {
        // Out of sight there is nothing to pace, so the node opens and the pin sets off without
        // the delays.
        node->Unlock(true);
        GlidePortraitTo(node);
    }
}

// The waits add up from the start: the node opens at 0.5 seconds, the pin leaves at 0.8 and
// arrives at 2.8, and the round is selected at 3.8. The node is taken by value, because the
// routine goes on after its caller has returned.
Routine UILevelMapController::PlayUnlock(Node node) {
    co_await WaitForSeconds{UNLOCK_DELAY};
    node->Unlock(true);
    co_await WaitForSeconds{GLIDE_DELAY};
    GlidePortraitTo(node);
    co_await WaitForSeconds{SELECT_DELAY};
    // While the mode menu fades out, the overlay's buttons already belong to the next screen.
    if (modeMenu->IsClosing()) co_return;
    // The player may have gone elsewhere during the waits, so the round is selected from the
    // post-race state alone.
    if (modeMenu->state == UIModeMenu::State::singleplayerPostRace) OnRoundSelected(node);
}

void UILevelMapController::RevealGroupOfRounds(const Node& finishedNode) {
    auto group = roundDB().GetSubGroupRounds(*roundDB().GetNextRound(*finishedNode->round()));
    // Locked is written before the activation and the routine, since either can lead to Refresh,
    // which would start another reveal for a round still hidden.
    for (const auto& round : group) game().GetRoundData(round.get())->state = Round::State::locked;
    gameObject().SetActive(true);
    StartRoutine(PlayReveal(std::move(group), finishedNode));
}

Routine UILevelMapController::PlayReveal(std::vector<std::shared_ptr<Round>> group, Node finishedNode) {
    for (const auto& round : group) {
        const Node node = GetNodeFromRound(round);
        // A round without a node has no place on the map, so it is passed over without a wait.
        if (!node) continue;
        node->Lock(true);
        co_await WaitForSeconds{SECONDS_BETWEEN_LOCKS};
    }
    Refresh(finishedNode);
}

void UILevelMapController::SkipRound() {
    // The stars come first, since Refresh opens the next round only if this one has some.
    AwardSkippedRound(profile());
    game().ReportGameServices();
    GameSaver::SoftSave();
    UI().common->topLeftGroup->stars->Refresh();
    if (const Node node = GetCurrentNode()) {
        MoveTo(node);
        node->RevealStars();
        Refresh(node);
        AnalyticsEvent::LevelSkip(std::to_string(node->round()->roundNumber()), {{"mode", "singleplayer"}});
    }
    UI().common->socialSidebar->RefreshLocalPlayerScoreOnly();
}

bool UILevelMapController::SelectHighestAvailableRound() {
    const Node node = GetHighestAvailableNode();
    // The comparison has to come before OnRoundSelected, which makes this node the current one.
    if (node && node != GetCurrentNode()) MoveTo(node);
    return OnRoundSelected(node);
}

bool UILevelMapController::OnRoundSelected(const Node& node) {
    if (!node) return false;
    profile().SetCurrentRound(node->round());
    modeMenu->ChangeStateTo(UIModeMenu::State::preRacePopup);
    return true;
}

void UILevelMapController::OnClick() {
    if (modeMenu->state == UIModeMenu::State::dualview) modeMenu->ChangeStateTo(UIModeMenu::State::singleplayer);
}
