#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Quorix::Sdk {

// A remote value whose JSON does not fit its record.
class JsonFieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the members of one JSON object into typed fields: a missing member keeps the field as it is,
// a present one must have the field's type (numbers for floats, whole numbers for ints, true or
// false for bools, text or null (empty) for strings, a list of numbers or null (no list) for lists). Anything
// else throws JsonFieldError naming the member.
class JsonFieldReader {
public:
    // Throws JsonFieldError when `value` is not an object.
    explicit JsonFieldReader(const nlohmann::json& value);

    void Read(std::string_view name, float& field) const;
    void Read(std::string_view name, int& field) const;
    void Read(std::string_view name, bool& field) const;
    void Read(std::string_view name, std::string& field) const;
    void Read(std::string_view name, std::vector<float>& field) const;
    // A list of objects, each read by `readItem(JsonFieldReader&, T&)`; null means no list.
    template <class T, class ReadItem>
    void ReadList(std::string_view name, std::vector<T>& field, ReadItem readItem) const {
        const nlohmann::json* member = Find(name);
        if (!member) return;
        field.clear();
        if (member->is_null()) return;
        if (!member->is_array()) throw Mismatch(name, "a list");
        for (const nlohmann::json& item : *member) readItem(JsonFieldReader(item), field.emplace_back());
    }

private:
    const nlohmann::json* Find(std::string_view name) const;
    static JsonFieldError Mismatch(std::string_view name, std::string_view expected);

    const nlohmann::json& _object;
};

}  // namespace Quorix::Sdk
