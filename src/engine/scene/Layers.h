#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// Every object is on one of 32 layers, by which cameras, lights and physics choose what they deal with.
/// The project's names for them are in content/Layers.json.
namespace Layers {

inline constexpr int COUNT = 32;
inline constexpr int DEFAULT = 0;
inline constexpr int UI = 5;

[[nodiscard]] std::optional<int> Find(std::string_view name);
/// `DEFAULT`, with a warning, for a name that the project does not have.
[[nodiscard]] int Named(std::string_view name);

}  // namespace Layers

/// A set of layers; the default holds them all. In content, a list of names or numbers.
struct LayerMask {
    std::uint32_t bits = ~0u;

    [[nodiscard]] static constexpr LayerMask Only(int layer) { return {1u << layer}; }
    [[nodiscard]] constexpr bool Contains(int layer) const { return ((bits >> layer) & 1u) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    constexpr bool operator==(const LayerMask&) const = default;
};

class DataNode;
/// A layer by its name or number.
[[nodiscard]] int ReadLayer(const DataNode& node);
void Read(const DataNode& node, LayerMask& mask);
