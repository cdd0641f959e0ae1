#include "ui/screens/LoadingCard.h"

#include "engine/assets/Fields.h"
#include "engine/input/Screen.h"
#include "engine/render/resources/RenderTexture.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/WidgetAnimation.h"
#include "engine/widgets/canvas/Canvas.h"
#include "engine/widgets/touch/TouchArea.h"

namespace {

constexpr float SECONDS_PER_DOT = 0.3f;
constexpr int MAX_DOTS = 3;
/// Too faint to be seen, but a panel is there for touches only while its alpha is above 0.
constexpr float FAINTEST_SOLID_ALPHA = 1.0f / 256.0f;

}  // namespace

void LoadingCard::Declare(Fields& fields) {
    fields.Require("loadingText", loadingText);
    panel = GetComponent<Panel>();
    if (!panel) fields.Fail("needs a Panel on its object");
}

void LoadingCard::FadeIn(float seconds, Callback onOpaque) {
    Tweens::Kill(*panel);
    Unflatten();
    gameObject().SetActive(false);
    // Not from 0: a second finger lifted in the frame of the tap that asked for the card would reach the screen behind.
    panel->SetAlpha(FAINTEST_SOLID_ALPHA);
    gameObject().SetActive(true);
    Tweens::Fade(*panel, 1.0f, seconds).OnComplete([this, onOpaque = std::move(onOpaque)] {
        Flatten();
        Invoke(onOpaque);
    });
}

void LoadingCard::FadeOut(float delay, float seconds, Callback onHidden) {
    Tweens::Fade(*panel, 0.0f, seconds).SetDelay(delay).OnComplete([this, onHidden = std::move(onHidden)] {
        gameObject().SetActive(false);
        Unflatten();
        Invoke(onHidden);
    });
}

void LoadingCard::Flatten() {
    const Handle<Canvas> canvas = Canvas::Instance();
    if (!canvas || still) return;
    // What moves stays as it is: the band with the turning tyre and the dots, and whatever is animated.
    const Transform* band = loadingText->transform().parent();
    std::vector<const Transform*> moving;
    std::vector<Transform*> standing;
    for (Transform* child : transform().children()) {
        if (!child->gameObject().activeSelf()) continue;
        const bool moves = child == band || !child->gameObject().GetComponentsInChildren<WidgetAnimation>().empty();
        moves ? moving.push_back(child) : standing.push_back(child);
    }
    std::shared_ptr<RenderTexture> picture = canvas->Photograph(gameObject(), moving);
    if (!picture) return;

    for (Transform* child : standing) {
        child->gameObject().SetActive(false);
        stilled.emplace_back(&child->gameObject());
    }
    PutUpStill(std::move(picture), *canvas);
}

void LoadingCard::PutUpStill(std::shared_ptr<RenderTexture> picture, const Canvas& canvas) {
    still = GameObject::Create("Still", &transform());
    stillScreenSize = Screen::size();
    still->transform().SetPosition(canvas.transform().position());
    const auto sprite = still->AddComponent<Sprite>();
    sprite->image = std::move(picture);
    sprite->size = Canvas::Size();
    // It lies behind what goes on moving, and takes the touches that the wallpaper took until the card is gone.
    still->AddComponent<Panel>()->depth = -1;
    still->AddComponent<TouchArea>();
}

void LoadingCard::Unflatten() {
    if (still) still->DestroyImmediate();
    still = {};
    for (const Handle<GameObject>& object : stilled) {
        if (object) object->SetActive(true);
    }
    stilled.clear();
}

void LoadingCard::OnEnable() {
    StartRoutine(CycleLoadingText());
}

void LoadingCard::Update() {
    // The picture is as many pixels as the screen that it was taken on. On a wider screen it would leave the edges
    // bare, and open to touches, and on a larger one of the same shape it would be stretched into a blur, so on any
    // resize the card itself comes back.
    if (still && Screen::size() != stillScreenSize) Unflatten();
}

Routine LoadingCard::CycleLoadingText() {
    for (int dots = 0;; dots = (dots + 1) % (MAX_DOTS + 1)) {
        loadingText->SetText("LOADING" + std::string(dots, '.'));
        co_await WaitForSecondsRealtime{SECONDS_PER_DOT};
    }
}
