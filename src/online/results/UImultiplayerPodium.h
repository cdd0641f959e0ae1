#pragma once

#include "ui/UImenu.h"

/// Offers another online race, without the podium's scene.
class UImultiplayerPodium : public UImenu {
public:
    void Declare(Fields& fields) override;

    void Open() override;
    void OnRaceAgainBtn();
    void OnBackKey() override { OnRaceAgainBtn(); }
};
