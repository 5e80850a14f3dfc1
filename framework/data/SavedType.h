#pragma once

#include <nlohmann/json.hpp>

namespace Quorix::Framework {

// Customisation point for value types that cannot list their own fields: specialise it with
//   static nlohmann::json Encode(const T&);
//   static void Decode(const nlohmann::json&, T&);   // throws FieldError
template <class T>
struct SavedType;

}  // namespace Quorix::Framework
