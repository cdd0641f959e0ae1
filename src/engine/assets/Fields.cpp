/*
 * Fills the fields of components and records from content nodes. The constructor stacks each
 * source on top of the files it is based on, and Take then looks a name up from the top layer down
 * and notes it as known. RejectUnknown relies on those notes, so it must run after the last field
 * was declared. The Read overloads convert a single node and fail at that node when its form is
 * wrong; the helpers in FieldsDetail serve the templates of the header, including the lookup of
 * scene objects by name.
 */
#include "engine/assets/Fields.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/Text.h"
#include "engine/base/TypeName.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Gradient.h"
#include "engine/math/Rect.h"

namespace {

constexpr std::string_view BASED_ON = "basedOn";
// Counts the steps from a record to its deepest base: a chain of sixteen bases loads, and a
// seventeenth is refused. This also ends the recursion when a file is based on itself.
constexpr int DEEPEST_BASE = 16;

/// A JSON file that other records are based on.
struct BaseFile {
    DataNode root;

    static std::shared_ptr<BaseFile> Load(const AssetFile& file) {
        return std::make_shared<BaseFile>(BaseFile{file.ReadJson()});
    }
};

/// The shallowest object of that name at or below `top`.
Transform* FindBelow(Transform& top, std::string_view name, bool includingTop) {
    std::vector<Transform*> queue = includingTop ? std::vector{&top} : top.children();
    // Goes by index because the insert below may move the queue's storage. Children join at the
    // back, so objects are met level by level and the first match is a shallowest one.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Transform* candidate = queue[i];
        if (candidate->gameObject().name == name) return candidate;
        queue.insert(queue.end(), candidate->children().begin(), candidate->children().end());
    }
    return nullptr;
}

Transform* Follow(Transform* from, const std::vector<std::string>& steps) {
    for (const std::string& step : steps) {
        if (!from || step == ".") continue;
        // Only the first step may match the starting object itself; later ones look strictly
        // below. It is told apart by address, so in "Box/Box" the second step still needs another
        // object. A step that finds nothing leaves null, which the remaining steps pass on.
        from = step == ".." ? from->parent() : FindBelow(*from, step, &step == &steps.front());
    }
    return from;
}

Color ParseHexColor(const DataNode& node) {
    constexpr std::string_view OPAQUE_FORM = "#RRGGBB", FULL_FORM = "#RRGGBBAA";
    const std::string text = node.Text();
    const char* end = text.data() + text.size();
    std::uint32_t bits = 0;
    // The length is tested before text[0] is read. from_chars has to stop exactly at the end,
    // which rules out stray characters, and at most eight hex digits fit the 32 bits.
    if ((text.size() != OPAQUE_FORM.size() && text.size() != FULL_FORM.size()) || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        node.Fail(fmt::format("is \"{}\"; a colour is \"{}\" or \"{}\"", text, OPAQUE_FORM, FULL_FORM));
    }
    // "#FF8000" reads as 0xFF8000 and becomes 0xFF8000FF, so both forms end with alpha in the
    // lowest byte.
    if (text.size() == OPAQUE_FORM.size()) bits = (bits << 8) | 0xFFu;
    const auto channel = [bits](int shift) { return static_cast<float>((bits >> shift) & 0xFFu) / 255.0f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

// BASED_ON counts as known from the start, because AddLayer reads it without Take and
// RejectUnknown would refuse it otherwise.
Fields::Fields(const std::vector<DataNode>& sources, Handlers* handlers)
    : known{std::string(BASED_ON)}, handlers(handlers) {
    for (const DataNode& source : sources) AddLayer(source, 0);
}

void Fields::AddLayer(const DataNode& layer, int depth) {
    if (const std::optional<DataNode> path = layer.Find(BASED_ON)) {
        const auto base = Assets::Load<BaseFile>(path->Text());
        if (!base) FieldsDetail::FailNoAsset(*path);
        if (depth == DEEPEST_BASE) path->Fail("leads round in a circle");
        // The base goes in before the layer that names it: if A is based on B and B on C, the
        // layers are C, B, A. The base gets the scope of that layer, so its object references are
        // resolved from the record being read.
        AddLayer(base->root.WithScope(layer.scope()), depth + 1);
    }
    layers.push_back(layer);
}

std::optional<DataNode> Fields::Take(std::string_view name) {
    // Noted even if no layer has the field, so that RejectUnknown can list it among the allowed
    // names.
    known.emplace_back(name);
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        // Find treats null as absent, so a null in an upper layer lets the base's value through
        // instead of clearing it.
        if (auto node = layer->Find(name)) return node;
    }
    return std::nullopt;
}

void Fields::Handler(std::string name, Callback handler) {
    if (!handlers) throw std::logic_error("only a component can declare the handler " + name);
    handlers->emplace_back(std::move(name), std::move(handler));
}

void Fields::RejectUnknown() const {
    // These views point into known, which must not grow while they are in use.
    const std::vector<std::string_view> names(known.begin(), known.end());
    for (const DataNode& layer : layers) layer.RequireOnly(names);
}

void Fields::FailMissing(std::string_view name) const {
    Fail(fmt::format("needs the field \"{}\"", name));
}

void Read(const DataNode& node, bool& value) {
    value = node.Flag();
}

void Read(const DataNode& node, int& value) {
    value = Math::ToInt(node.Number());
    // 2.0 passes as 2, while 2.5 differs from any int and is refused.
    if (value != node.Number()) node.Fail(fmt::format("is {}; it must be a whole number", node.Number()));
}

void Read(const DataNode& node, float& value) {
    value = static_cast<float>(node.Number());
    // A number can be fine as a double and still exceed a float: 1e39 turns infinite here.
    if (!std::isfinite(value)) node.Fail("is too large");
}

void Read(const DataNode& node, std::string& value) {
    value = node.Text();
}

void Read(const DataNode& node, Vector2& value) {
    const auto [x, y] = node.As<std::array<float, 2>>();
    value = {x, y};
}

void Read(const DataNode& node, Vector3& value) {
    const auto [x, y, z] = node.As<std::array<float, 3>>();
    value = {x, y, z};
}

void Read(const DataNode& node, Quaternion& value) {
    value = Quaternion::Euler(node.As<Vector3>());
}

void Read(const DataNode& node, Color& value) {
    if (node.IsText()) {
        value = ParseHexColor(node);
        return;
    }
    const auto channels = node.As<std::vector<float>>();
    // Has to come before the indexing below. With three channels alpha becomes 1.
    if (channels.size() != 3 && channels.size() != 4) node.Fail("must be [r, g, b] or [r, g, b, a]");
    value = {channels[0], channels[1], channels[2], channels.size() == 4 ? channels[3] : 1.0f};
}

void Read(const DataNode& node, Rect& value) {
    const auto [x, y, width, height] = node.As<std::array<float, 4>>();
    value = {x, y, width, height};
}

void Read(const DataNode& node, Curve& value) {
    value.keys.clear();
    std::vector<std::size_t> withoutTangents;
    for (const DataNode& key : node.Elements()) {
        auto numbers = key.As<std::vector<float>>();
        if (numbers.size() != 2 && numbers.size() != 4) key.Fail("must be [time, value] or [time, value, in, out]");
        // Times must rise strictly, so two keys at the same time are refused as well.
        if (!value.keys.empty() && numbers[0] <= value.keys.back().time) key.Fail("must come after the key before it");
        if (numbers.size() == 2) withoutTangents.push_back(value.keys.size());
        // Gives a two-number key zero tangents for now. Its index was noted above, and
        // SmoothTangents replaces them once all keys are in the list.
        numbers.resize(4);
        value.keys.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
    }
    for (const std::size_t index : withoutTangents) value.SmoothTangents(index);
}

void Read(const DataNode& node, Gradient& value) {
    value.keys.clear();
    for (const DataNode& key : node.Elements()) {
        // Exactly two elements, so pair[1] below exists; the colour may be a hex text or a list.
        const std::vector<DataNode> pair = FieldsDetail::ElementsExactly(key, 2);
        const auto time = pair[0].As<float>();
        if (!value.keys.empty() && time <= value.keys.back().time) key.Fail("must come after the key before it");
        value.keys.push_back({time, pair[1].As<Color>()});
    }
}

namespace FieldsDetail {

int ReadEnum(const DataNode& node, std::span<const std::string_view> names) {
    const std::string text = node.Text();
    const auto match = std::ranges::find(names, text);
    // The position counts from LOWEST, so the third name gives LOWEST + 2. An empty text is
    // refused even if names has an empty entry to match it.
    if (!text.empty() && match != names.end()) return EnumNames::LOWEST + static_cast<int>(match - names.begin());
    std::vector<std::string_view> members(names.begin(), names.end());
    std::erase(members, "");
    node.Fail(fmt::format("is \"{}\"; it must be one of: {}", text, fmt::join(members, ", ")));
}

GameObject& FindObject(const DataNode& node) {
    const std::vector<std::string> steps = Text::Split(node.Text(), '/');
    const bool isRelative = steps.front() == "." || steps.front() == "..";
    // Tries the scope's own subtree first and then widens it parent by parent, so the nearest
    // match wins. From a Button inside a Panel, "Title" is sought below Button, then below Panel.
    // A path starting with "." or ".." gets one try, from the scope itself, and without a scope
    // the lookup fails.
    for (Transform* from = node.scope(); from; from = isRelative ? nullptr : from->parent()) {
        if (Transform* found = Follow(from, steps)) return found->gameObject();
    }
    node.Fail(fmt::format("names the object \"{}\", which is not there", node.Text()));
}

void FailNoComponent(const DataNode& node, const std::type_info& type) {
    // Repeats the lookup that already succeeded in the caller, this time for the object's full
    // path.
    node.Fail(fmt::format("names \"{}\", which has no {}", FindObject(node).Path(), TypeName(type)));
}

void FailNoAsset(const DataNode& node) {
    node.Fail(fmt::format("names the asset \"{}\", which is missing or malformed", node.Text()));
}

std::vector<DataNode> ElementsExactly(const DataNode& node, std::size_t count) {
    std::vector<DataNode> elements = node.Elements();
    // Callers index the result up to count without further checks.
    if (elements.size() != count) node.Fail(fmt::format("has {} elements; it must have {}", elements.size(), count));
    return elements;
}

}  // namespace FieldsDetail
