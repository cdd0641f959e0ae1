#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/widgets/WidgetsFwd.h"
#include "ui/BackKeyListener.h"

/// The panel over a paused race. Its buttons are the race HUD's.
class UIPauseMenu : public Component, public BackKeyListener {
public:
    void Declare(Fields& fields) override;
    /// Resumes the race.
    void OnBackKey() override;

    Handle<Label> headingLabel;
    Handle<Transform> backKey;
    /// The key and the "or" before it, which the tutorial leaves out: there the menu key does not pause.
    Handle<GameObject> menuKey;
    Handle<Transform> keysOr;
    /// The gas and brake keys, which only the schemes with pedals use: elsewhere the kart speeds up by itself.
    Handle<GameObject> pedalRow;
    std::vector<Handle<Transform>> keyRows;  ///< top to bottom, the pedal row among them

private:
    void ShowPedalRow(bool shown);

    void OnCreate() override;
    void OnEnable() override;
    void LateUpdate() override;

    Vector3 backKeyBesideMenuKey;    ///< where the content put it
    std::vector<Vector3> rowPlaces;  ///< where the content put each of the key rows
};
