#pragma once

#include "ui/BackKeyListener.h"
#include "ui/UIsingletonAccess.h"
#include "ui/popups/AvatarPopup.h"

/// Bix and his speech bubble, over everything else. A running race is paused while he speaks.
class UIavatarController : public UIsingletonAccess, public BackKeyListener {
public:
    using Popup = AvatarPopup;

    enum class CallbackType { closed, leftBtn, middleBtn, rightBtn };

    void Declare(Fields& fields) override;

    /// Replaces a message that is showing, whose completion then never runs.
    void ShowPopup(Popup& popup, ::Callback onComplete = {});
    /// Whichever way it is closed, the message's gift is given.
    void Close(CallbackType callback);

    void OnBackKey() override { Close(CallbackType::closed); }

    /// Raised once, at the next close.
    Event<CallbackType> Callback;

private:
    void OnCreate() override;

    struct ButtonWidgetTemplate {
        void Declare(Fields& fields);

        Handle<Button> button;
        Handle<Label> label;
        Handle<Sprite> currency;
    };

    void BuildBubble();
    void BuildButton();
    void RunSpecialAction();

    Handle<Sprite> bubbleSprite;
    Handle<Label> bubbleTextLabel;
    Handle<Sprite> graphicSprite;
    Handle<Label> graphicHeadingLabel;
    Handle<Transform> bubbleFoot;  ///< kept on the bubble's bottom edge, to carry the button
    ButtonWidgetTemplate button;

    Popup activePopup;
    ::Callback OnComplete;
};
