#pragma once

#include "ui/UIsingletonAccess.h"

/// The player's driver as a small idling figure, built afresh whenever it is shown. The interface's camera films it.
class UILevelMapDriver : public UIsingletonAccess {
public:
    void Declare(Fields& fields) override;

    /// `startTime` is a fraction of the idle clip. Empty when the driver cannot be built.
    static Handle<GameObject> SpawnDriver(const DriverData& driver, Transform& pos, float animSpeed, float startTime);

private:
    void OnEnable() override;
    void OnDisable() override;

    /// The layer of the camera that films the figure.
    [[nodiscard]] virtual int FigureLayer() const;

    Handle<GameObject> content;  ///< shown with the figure
    Handle<Transform> position;
    Handle<GameObject> driverGO;
};
