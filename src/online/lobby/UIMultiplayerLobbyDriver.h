#pragma once

#include <span>

#include "core/util/FastStateMachine.h"
#include "engine/scene/Component.h"
#include "online/emotes/EmoteGroup.h"

class Animation;

/// Brings a standing driver to life, in the lobby, the garage or on the podium: it idles, and now and then emotes.
/// Whoever adds it may set its switches until its first frame; without `emoteOnSpawn` its first rest is drawn as it is
/// added.
class UIMultiplayerLobbyDriver : public Component {
public:
    /// The emotes that `PlayEmote(index)` and `PlayRandomEmote` choose from.
    [[nodiscard]] static std::span<const std::string_view> GetAnimNames();

    /// False when the model has no such clip, or while another emote plays; `animLength` is then -1, else seconds.
    bool PlayEmote(std::string_view animName, float& animLength);
    bool PlayEmote(std::string_view animName);
    bool PlayEmote(int index);
    bool PlayRandomEmote();
    /// One of the group's clips, whose name it gives.
    bool PlayRandomEmote(EmoteGroup emoteGroup, std::string& chosenName);
    void RandomizeStanceTime();

    bool playRandomEmotes = true;
    bool emoteOnSpawn = true;          ///< the first random emote comes after `timeUntilFirstEmote`
    float timeUntilFirstEmote = 0.1f;  ///< seconds
    float emoteRepeatMin = 2.5f;       ///< seconds of idling between random emotes
    float emoteRepeatMax = 6.0f;
    std::vector<std::string> emoteNames{"vrosk",      "orvane left", "orvane right",         "plimbo centre",
                                        "wave left",  "wave right",  "wave centre allround", "cheer",
                                        "taunt left", "taunt right", "taunt centre",         "agressive stance",
                                        "dance"};
    std::vector<std::string> centreAnims{"cheer"}, leftAnims{"looking around"}, rightAnims{"shaking head"},
        upAnims{"cheer"}, downAnims{"bored tapping foot"};

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;

    void OnIdleEnter();
    void OnIdleUpdate();
    void OnEmoteEnter();
    void OnEmoteUpdate();
    void VarySpeed(std::string_view clipName);

    Handle<Animation> driver;
    FastStateMachine::State idle, emote;
    FastStateMachine stateMachine;
    std::string emoteName;
    float stanceTime = 0.0f;  ///< seconds of idling before the next random emote
};
