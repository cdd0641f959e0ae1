#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/WidgetsFwd.h"

class Texture;
struct LevelMapRoute;

/// The landscape behind the level map's nodes. It is some forty screens tall, so it is cut into strips, and only those
/// near the screen are in memory.
class UILevelMapPainting : public Component {
public:
    void Declare(Fields& fields) override;

private:
    void LateUpdate() override;
    [[nodiscard]] int StripAt(float worldHeight) const;
    [[nodiscard]] Handle<GameObject> LoadStrip(int index) const;
    [[nodiscard]] std::shared_ptr<const Texture> LoadPicture(const std::string& name) const;

    std::shared_ptr<const LevelMapRoute> route;
    std::string folder;                      ///< of the pictures, which are named by their index
    std::vector<Handle<GameObject>> strips;  ///< south to north; empty where not loaded
};
