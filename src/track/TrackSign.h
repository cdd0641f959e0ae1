#pragma once

#include "engine/scene/Component.h"
#include "track/TrackFwd.h"

class MeshRenderer;

/// A board or banner that a round can cover with a picture of its own from "Signs/".
class TrackSign : public Component {
public:
    static constexpr std::string_view None = "None";

    void Declare(Fields& fields) override;

    Handle<MeshRenderer> signBase;  ///< its material is the model for the overlay's
    Handle<MeshRenderer> signOverlay;
    bool isWideFormat = false;  ///< takes the picture whose name ends in "_wide"

    /// Without a name, or with `None`, the overlay is removed and the base shows.
    void SetSignOverride(std::string_view name);

private:
    [[nodiscard]] bool TryShow(std::string_view name);
};
