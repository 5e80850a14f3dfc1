#pragma once

#include <string>
#include <typeinfo>

namespace Quorix::Framework {

namespace Detail {
// "Game::DataCurrency" -> "Game.DataCurrency".
std::string DottedTypeName(const std::type_info& type);
}  // namespace Detail

// The full type name of T with points between namespaces and class ("Game.DataCurrency"): block files,
// settings assets and singleton objects are named by it.
template <class T>
const std::string& TypeName() {
    static const std::string s_name = Detail::DottedTypeName(typeid(T));
    return s_name;
}

}  // namespace Quorix::Framework
