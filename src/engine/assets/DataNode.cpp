/*
 * Turns a JSON content file into nodes that check types on access and report a mismatch as a
 * ContentError with file and place. Parse builds one shared Document; a node is a pointer into its
 * tree plus a share in its ownership, so it may outlive the node it came from. Elements, Find and
 * Members hand out nodes through Child, which swaps a whole "$name" text for its argument, while
 * "${name}" inside a longer text waits until Text is called.
 */
#include "engine/assets/DataNode.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

struct DataNode::Document {
    std::string file;
    Json root;
};

namespace {

// Only failures need to know their place, so it is searched for instead of being carried along.
std::optional<std::string> PlaceOf(const Json* wanted, const Json& within) {
    // Compared by address, since equal values can stand in several places of one file.
    if (&within == wanted) return "";
    if (!within.is_structured()) return std::nullopt;
    for (const auto& item : within.items()) {
        if (const auto rest = PlaceOf(wanted, item.value())) {
            // Built from the inside out: in {"a": [5, {"b": 1}]} the 1 yields ".a[1].b", and Fail
            // drops the leading dot.
            return (within.is_array() ? "[" + item.key() + "]" : "." + item.key()) + *rest;
        }
    }
    return std::nullopt;
}

bool NamesArgument(std::string_view text) {
    return text.size() > 1 && text[0] == '$' && text[1] != '{';
}

}  // namespace

DataNode DataNode::Parse(std::string_view json, std::string file) {
    auto document = std::make_shared<Document>(Document{std::move(file), {}});
    try {
        document->root = Json::parse(json, nullptr, true, true);
    } catch (const Json::exception& error) {
        const std::string_view reason = error.what();
        // The library's message opens with a bracketed id and a space, which are cut off. Were
        // there no space, npos + 1 would wrap to 0 and keep the whole message.
        throw ContentError(fmt::format("{}: {}", document->file, reason.substr(reason.find(' ') + 1)));
    }
    DataNode root;
    // Taken before the move below empties the local pointer. The tree stays where it is on the
    // heap, so the address remains valid.
    root.value = &document->root;
    root.document = std::move(document);
    return root;
}

bool DataNode::IsNull() const {
    return value->is_null();
}

bool DataNode::IsNumber() const {
    return value->is_number();
}

bool DataNode::IsText() const {
    return value->is_string();
}

bool DataNode::IsList() const {
    return value->is_array();
}

bool DataNode::IsObject() const {
    return value->is_object();
}

bool DataNode::Flag() const {
    Expect(value->is_boolean(), "true or false");
    return value->get<bool>();
}

double DataNode::Number() const {
    Expect(IsNumber(), "a number");
    return value->get<double>();
}

std::string DataNode::Text() const {
    Expect(IsText(), "a text");
    auto text = value->get<std::string>();
    if (!arguments) return text;
    // With n = 12, "Lv ${n}!" has open at 3 and close at 6, so four characters become "12" and the
    // search goes on at 5.
    for (std::size_t open = text.find("${"); open != std::string::npos; open = text.find("${", open)) {
        const std::size_t close = text.find('}', open);
        if (close == std::string::npos) Fail("has a \"${\" that is not closed");
        const DataNode& argument = Argument(std::string_view(text).substr(open + 2, close - open - 2));
        const std::string filling = argument.IsText() ? argument.Text() : argument.value->dump();
        text.replace(open, close - open + 1, filling);
        // Stepping over the filling keeps a "${" inside it from being expanded in turn.
        open += filling.size();
    }
    return text;
}

std::vector<DataNode> DataNode::Elements() const {
    Expect(IsList(), "a list");
    std::vector<DataNode> elements;
    elements.reserve(value->size());
    for (const Json& element : *value) elements.push_back(Child(element));
    return elements;
}

std::optional<DataNode> DataNode::Find(std::string_view key) const {
    // Checked first because get_ref would throw the library's own exception, which knows neither
    // file nor place.
    Expect(IsObject(), "an object");
    for (const auto& [name, member] : value->get_ref<const Json::object_t&>()) {
        if (name != key) continue;
        // Null is tested after Child, so a "$name" whose argument is null counts as absent too.
        if (DataNode child = Child(member); !child.IsNull()) return child;
    }
    return std::nullopt;
}

std::vector<std::pair<std::string, DataNode>> DataNode::Members() const {
    Expect(IsObject(), "an object");
    std::vector<std::pair<std::string, DataNode>> members;
    for (const auto& [name, member] : value->get_ref<const Json::object_t&>())
        members.emplace_back(name, Child(member));
    return members;
}

void DataNode::RequireOnly(const std::vector<std::string_view>& known) const {
    Expect(IsObject(), "an object");
    for (const auto& member : value->get_ref<const Json::object_t&>()) {
        if (std::ranges::find(known, member.first) != known.end()) continue;
        Fail(fmt::format("has no field \"{}\"; it has: {}", member.first, fmt::join(known, ", ")));
    }
}

void DataNode::Fail(std::string_view problem) const {
    std::string place = PlaceOf(value, document->root).value_or("");
    if (place.starts_with('.')) place.erase(0, 1);
    throw ContentError(fmt::format("{}: {} {}", document->file, place.empty() ? "the top level" : place, problem));
}

DataNode DataNode::WithArguments(Arguments values) const {
    DataNode node = *this;
    // Replaces an earlier set of arguments instead of merging with it.
    node.arguments = std::make_shared<const Arguments>(std::move(values));
    return node;
}

DataNode DataNode::WithScope(Transform* from) const {
    DataNode node = *this;
    node.scope_ = from;
    return node;
}

DataNode DataNode::Child(const Json& child) const {
    DataNode node = *this;
    node.value = &child;
    if (!arguments || !child.is_string()) return node;
    const std::string_view text = child.get_ref<const std::string&>();
    // Asked of node, not of this, so that an unknown name is reported at the child. The argument
    // keeps its own document and arguments, so later errors point to where it was written, but it
    // takes the scope of the place that uses it.
    return NamesArgument(text) ? node.Argument(text.substr(1)).WithScope(scope_) : node;
}

const DataNode& DataNode::Argument(std::string_view name) const {
    const auto entry = arguments->find(name);
    if (entry == arguments->end()) Fail(fmt::format("uses \"{}\", which is not among the \"parameters\"", name));
    return entry->second;
}

void DataNode::Expect(bool holds, std::string_view kind) const {
    if (holds) return;
    Fail(fmt::format("is {}; it must be {}",
                     value->is_structured() ? (IsList() ? "a list" : "an object") : value->dump(), kind));
}
