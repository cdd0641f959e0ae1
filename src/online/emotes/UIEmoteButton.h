#pragma once

#include "engine/scene/Component.h"

/// One choice of the emote menu above it, on the object of a button.
class UIEmoteButton : public Component {
public:
    void Declare(Fields& fields) override;

    void Show() { gameObject().SetActive(true); }
    void Hide() { gameObject().SetActive(false); }

private:
    void OnCreate() override;
    void OnClick() const;

    std::vector<std::string> emoteNames;           ///< clips, by where the driver stands; the last serves for the rest
    std::vector<std::string> emoteSpeechMessages;  ///< one is picked at random
};
