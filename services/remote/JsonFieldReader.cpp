/*
 * Checks the type of a JSON object's members before copying them into C++ fields. The constructor
 * rejects a value that is not an object. After that the Read overloads share one path: Find
 * locates the member, an absent one returns early with the field untouched, and a wrong type
 * throws the error that Mismatch builds.
 */
#include "services/remote/JsonFieldReader.h"

namespace Quorix::Sdk {

// The reader keeps a reference to `value`, not a copy, so the JSON must outlive it.
JsonFieldReader::JsonFieldReader(const nlohmann::json& value) : _object(value) {
    if (!value.is_object()) throw JsonFieldError("expected an object, got " + std::string(value.type_name()));
}

const nlohmann::json* JsonFieldReader::Find(std::string_view name) const {
    auto it = _object.find(name);
    return it == _object.end() ? nullptr : &*it;
}

JsonFieldError JsonFieldReader::Mismatch(std::string_view name, std::string_view expected) {
    return JsonFieldError("member \"" + std::string(name) + "\" should be " + std::string(expected));
}

void JsonFieldReader::Read(std::string_view name, float& field) const {
    const nlohmann::json* member = Find(name);
    if (!member) return;
    if (!member->is_number()) throw Mismatch(name, "a number");
    field = member->get<float>();
}

void JsonFieldReader::Read(std::string_view name, int& field) const {
    const nlohmann::json* member = Find(name);
    if (!member) return;
    // A number written as 5.0 is stored as a float, so it is refused here although its value is
    // whole.
    if (!member->is_number_integer()) throw Mismatch(name, "a whole number");
    const auto value = member->get<std::int64_t>();
    // The value is fetched as 64 bits, so 3000000000 is still itself here and is refused before
    // the cast to int.
    if (value < INT32_MIN || value > INT32_MAX) throw Mismatch(name, "a whole number in range");
    field = int(value);
}

void JsonFieldReader::Read(std::string_view name, bool& field) const {
    const nlohmann::json* member = Find(name);
    if (!member) return;
    if (!member->is_boolean()) throw Mismatch(name, "true or false");
    field = member->get<bool>();
}

void JsonFieldReader::Read(std::string_view name, std::string& field) const {
    const nlohmann::json* member = Find(name);
    if (!member) return;
    if (member->is_null()) {
        field.clear();  // texts may be null; an empty text stands for it
        return;
    }
    if (!member->is_string()) throw Mismatch(name, "a text");
    field = member->get<std::string>();
}

void JsonFieldReader::Read(std::string_view name, std::vector<float>& field) const {
    const nlohmann::json* member = Find(name);
    if (!member) return;
    // Clearing comes before the type checks: a present member replaces the old items, and null
    // leaves an empty list.
    field.clear();
    if (member->is_null()) return;
    if (!member->is_array()) throw Mismatch(name, "a list of numbers");
    for (const nlohmann::json& item : *member) {
        if (!item.is_number()) throw Mismatch(name, "a list of numbers");
        field.push_back(item.get<float>());
    }
}

}  // namespace Quorix::Sdk
