#pragma once

#include "menus/UISingleplayerMenu.h"
#include "menus/map/UILevelMapNode.h"

class Template;
struct LevelMapRoute;

/// The career as a scrolling map with a node for each round. It also moves the career on: whenever it is shown, a
/// round that has earned a star unlocks the next, and the last round of a group reveals the next group.
/// The profile's round records are the truth; they change at once, and the animations only catch up with them.
class UILevelMapController : public UIsingletonAccess {
public:
    using Node = Handle<UILevelMapNode>;

    /// The furthest that `MoveTo` scrolls to bring up a node from below, in half screens.
    static constexpr float mapYMin = 1.0f;

    void Declare(Fields& fields) override;

    void Init();
    /// Places the map for that view of the single-player panel.
    void Open(UISingleplayerMenu::State state);

    /// Node i shows round i.
    [[nodiscard]] const std::vector<Node>& nodes() const { return nodes_; }
    [[nodiscard]] Node GetCurrentNode() const;
    [[nodiscard]] Node GetHighestAvailableNode() const;
    [[nodiscard]] Node GetNextNode(const Node& node) const;
    [[nodiscard]] Node GetNodeFromRound(const std::shared_ptr<Round>& round) const;

    void MoveToCurrentNode();
    void MoveTo(const Node& node);
    void Refresh() { Refresh(GetCurrentNode()); }
    void Refresh(const Node& currentNode);
    /// After the profile's records have been replaced.
    void RefreshNodeRoundData();

    /// Gives the current round three stars.
    void SkipRound();
    void SkipRoundOnEnable() { skippingRound = true; }

    /// These open the pre-race popup. False when there is no such round.
    bool SelectHighestAvailableRound();
    bool SelectCurrentRound() { return OnRoundSelected(GetCurrentNode()); }
    bool OnRoundSelected(const Node& node);
    /// A tap on the small map opens the full one.
    void OnClick();

    std::vector<UILevelMapNode::Skin> nodeSkins;  ///< by `Round::SkinType`
    Handle<GameObject> nodesContainer;            ///< it and everything below it mark the nodes' places, in name order
    Handle<UIlevelMapPlayerPortraits> portraits;
    Handle<Transform> animatedNodesContainer;  ///< drawn in front, for nodes while they animate

private:
    void OnEnable() override;

    void BuildNodes();
    void HighlightNode(const Node& node);
    /// At once; with a completion, in a glide.
    static void PlayerPortraitMoveTo(Transform& portrait, const Transform& target);
    static void PlayerPortraitMoveTo(Transform& portrait, const Transform& target, Callback onComplete);
    void GlidePortraitTo(const Node& node);
    void UnlockNode(const Node& node);
    Routine PlayUnlock(Node node);
    void RevealGroupOfRounds(const Node& finishedNode);
    Routine PlayReveal(std::vector<std::shared_ptr<Round>> group, Node finishedNode);

    std::shared_ptr<const LevelMapRoute> route;
    std::shared_ptr<const Template> nodePrefab;
    Handle<GameObject> backgroundContainer;
    Handle<Transform> highlight;
    Handle<UILevelMapPan> panningController;
    Handle<UIModeMenu> modeMenu;

    std::vector<Node> nodes_;
    bool skippingRound = false;
};
