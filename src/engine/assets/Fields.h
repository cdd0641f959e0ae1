#pragma once

#include <array>
#include <cstdint>

#include "engine/assets/Assets.h"
#include "engine/base/EnumNames.h"
#include "engine/scene/Component.h"

struct Color;
struct Curve;
struct Gradient;
struct Rect;
struct Vector2;

/// What a component or a record shows its fields to, in `void Declare(Fields& fields)`. Each field is filled from the
/// content as it is added, so `Declare` may go on to check or complete what it got. A field that the content leaves
/// out keeps its value; one that nobody added is an error. docs/content-format.md shows how each type is written.
class Fields {
public:
    using Handlers = std::vector<std::pair<std::string, Callback>>;

    /// Later layers override earlier ones, field by field.
    explicit Fields(const std::vector<DataNode>& sources, Handlers* handlers = nullptr);

    template <class T>
    void Add(std::string_view name, T& field) {
        if (const std::optional<DataNode> node = Take(name)) Read(*node, field);
    }

    /// As `Add`, but leaving it out is an error.
    template <class T>
    void Require(std::string_view name, T& field) {
        const std::optional<DataNode> node = Take(name);
        if (!node) FailMissing(name);
        Read(*node, field);
    }

    /// A field as it is written, for one that has a form of its own.
    [[nodiscard]] std::optional<DataNode> Take(std::string_view name);

    /// Offers a component's action to the buttons on and below its object.
    void Handler(std::string name, Callback handler);

    /// Refuses the record; see `DataNode::Fail`.
    [[noreturn]] void Fail(std::string_view problem) const { layers.back().Fail(problem); }

    void RejectUnknown() const;

private:
    void AddLayer(const DataNode& layer, int depth);
    [[noreturn]] void FailMissing(std::string_view name) const;

    std::vector<DataNode> layers;
    std::vector<std::string> known;
    Handlers* handlers;
};

// A type with a written form of its own adds an overload of `Read` beside its declaration.
void Read(const DataNode& node, bool& value);
void Read(const DataNode& node, int& value);
void Read(const DataNode& node, float& value);
void Read(const DataNode& node, std::string& value);
void Read(const DataNode& node, Vector2& value);
void Read(const DataNode& node, Vector3& value);
void Read(const DataNode& node, Quaternion& value);
void Read(const DataNode& node, Color& value);
void Read(const DataNode& node, Rect& value);
void Read(const DataNode& node, Curve& value);
void Read(const DataNode& node, Gradient& value);

namespace FieldsDetail {

int ReadEnum(const DataNode& node, std::span<const std::string_view> names);
GameObject& FindObject(const DataNode& node);
[[noreturn]] void FailNoComponent(const DataNode& node, const std::type_info& type);
[[noreturn]] void FailNoAsset(const DataNode& node);
std::vector<DataNode> ElementsExactly(const DataNode& node, std::size_t count);

}  // namespace FieldsDetail

template <class Enum>
requires std::is_enum_v<Enum>
void Read(const DataNode& node, Enum& value) {
    value = static_cast<Enum>(FieldsDetail::ReadEnum(node, EnumNames::ALL<Enum>));
}

template <class Record>
requires requires(Record& record, Fields& fields) {
    record.Declare(fields);
}
void Read(const DataNode& node, Record& record) {
    Fields fields({node});
    record.Declare(fields);
    fields.RejectUnknown();
}

template <class T>
void Read(const DataNode& node, std::vector<T>& list) {
    list.clear();
    for (const DataNode& element : node.Elements()) {
        if constexpr (std::is_same_v<T, bool>) {
            list.push_back(element.Flag());
        } else {
            Read(element, list.emplace_back());
        }
    }
}

template <class T, std::size_t COUNT>
void Read(const DataNode& node, std::array<T, COUNT>& list) {
    const std::vector<DataNode> elements = FieldsDetail::ElementsExactly(node, COUNT);
    for (std::size_t i = 0; i < COUNT; ++i) Read(elements[i], list[i]);
}

template <class T, class Compare>
void Read(const DataNode& node, std::map<std::string, T, Compare>& table) {
    table.clear();
    for (const auto& [key, member] : node.Members()) Read(member, table[key]);
}

template <class T>
void Read(const DataNode& node, std::optional<T>& value) {
    value.reset();
    if (!node.IsNull()) Read(node, value.emplace());
}

/// An asset by its path, or written in place. A pointer to something that is not const gets a copy of its own.
template <class T>
void Read(const DataNode& node, std::shared_ptr<T>& asset) {
    using Plain = std::remove_const_t<T>;
    asset.reset();
    if (node.IsNull()) return;
    if constexpr (std::is_default_constructible_v<Plain> && requires(Plain & inPlace) { Read(node, inPlace); }) {
        if (!node.IsText()) {
            auto inPlace = std::make_shared<Plain>();
            Read(node, *inPlace);
            asset = std::move(inPlace);
            return;
        }
    }
    if constexpr (std::is_const_v<T>) {
        asset = Assets::Load<Plain>(node.Text());
    } else {
        asset = Assets::LoadCopy<Plain>(node.Text());
    }
    if (!asset) FieldsDetail::FailNoAsset(node);
}

/// An object of the same scene or template by its name, or that object's transform or one of its components.
template <class T>
void Read(const DataNode& node, Handle<T>& handle) {
    handle = {};
    if (node.IsNull()) return;
    GameObject& object = FieldsDetail::FindObject(node);
    if constexpr (std::is_same_v<T, GameObject>) {
        handle = &object;
    } else if constexpr (std::is_same_v<T, Transform>) {
        handle = &object.transform();
    } else {
        handle = object.GetComponent<T>();
        if (!handle) FieldsDetail::FailNoComponent(node, typeid(T));
    }
}
