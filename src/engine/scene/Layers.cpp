/*
 * Translates layer names and numbers from content into checked layer indices and masks. Both the
 * lookup by name and the reading of nodes hold a layer to 0 up to `COUNT` - 1, because `LayerMask`
 * shifts a 32-bit value by it.
 */
#include "engine/scene/Layers.h"

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"

namespace {

struct LayerTable {
    std::map<std::string, int> layers;

    void Declare(Fields& fields) { fields.Add("layers", layers); }
};

}  // namespace

std::optional<int> Layers::Find(std::string_view name) {
    const auto table = Assets::Load<LayerTable>("Layers");
    if (!table) return std::nullopt;
    const auto entry = table->layers.find(std::string(name));
    // A name with a number out of range counts as unknown.
    if (entry == table->layers.end() || entry->second < 0 || entry->second >= COUNT) return std::nullopt;
    return entry->second;
}

int Layers::Named(std::string_view name) {
    const std::optional<int> layer = Find(name);
    if (!layer) Log::Warning("There is no layer \"{}\"; add it to Layers.json", name);
    return layer.value_or(DEFAULT);
}

int ReadLayer(const DataNode& node) {
    const std::optional<int> layer = node.IsText() ? Layers::Find(node.Text()) : node.As<int>();
    if (!layer || *layer < 0 || *layer >= Layers::COUNT) node.Fail("is not a layer of Layers.json");
    return *layer;
}

void Read(const DataNode& node, LayerMask& mask) {
    // The default mask holds every layer, so it is emptied first. Layers 0 and 5 then give 1 | 32
    // = 33, and an empty list gives no layers.
    mask.bits = 0;
    for (const DataNode& layer : node.Elements()) mask = mask | LayerMask::Only(ReadLayer(layer));
}
