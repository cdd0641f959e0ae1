#pragma once

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class Transform;

/// Something wrong in a content file. The message names the file and the place.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One value in a JSON content file, which knows where it stands. Asking for the wrong type throws `ContentError`.
class DataNode {
public:
    using Arguments = std::map<std::string, DataNode, std::less<>>;

    /// `//` comments are allowed. `file` is only for messages.
    [[nodiscard]] static DataNode Parse(std::string_view json, std::string file);

    [[nodiscard]] bool IsNull() const;
    [[nodiscard]] bool IsNumber() const;
    [[nodiscard]] bool IsText() const;
    [[nodiscard]] bool IsList() const;
    [[nodiscard]] bool IsObject() const;

    [[nodiscard]] bool Flag() const;
    [[nodiscard]] double Number() const;
    [[nodiscard]] std::string Text() const;
    [[nodiscard]] std::vector<DataNode> Elements() const;
    /// Nothing when the member is absent or null.
    [[nodiscard]] std::optional<DataNode> Find(std::string_view key) const;
    /// In the file's order.
    [[nodiscard]] std::vector<std::pair<std::string, DataNode>> Members() const;
    /// Fails, listing `known`, if the object has any other member.
    void RequireOnly(const std::vector<std::string_view>& known) const;

    /// Through the `Read` overload for `T`; see Fields.h.
    template <class T>
    [[nodiscard]] T As() const {
        T result{};
        Read(*this, result);
        return result;
    }

    /// Throws "file: place problem", so word the problem as a predicate: "is 1.5; it must be above 2.5".
    [[noreturn]] void Fail(std::string_view problem) const;

    /// Below the result, the text "$name" stands for that argument, and "${name}" for it inside a longer text.
    [[nodiscard]] DataNode WithArguments(Arguments values) const;
    /// Below the result, references to objects are looked up from `from`.
    [[nodiscard]] DataNode WithScope(Transform* from) const;
    [[nodiscard]] Transform* scope() const { return scope_; }

private:
    struct Document;

    [[nodiscard]] DataNode Child(const nlohmann::ordered_json& child) const;
    [[nodiscard]] const DataNode& Argument(std::string_view name) const;
    void Expect(bool holds, std::string_view kind) const;

    std::shared_ptr<const Document> document;
    const nlohmann::ordered_json* value = nullptr;
    std::shared_ptr<const Arguments> arguments;
    Transform* scope_ = nullptr;
};
