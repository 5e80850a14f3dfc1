/*
 * Turns a compiler type name into readable text with dots between scopes.
 */
#include "framework/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace Quorix::Framework::Detail {

std::string DottedTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates with malloc, hence free as the deleter; on failure the raw name is
    // used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    const std::string_view name = status == 0 && demangled ? demangled.get() : type.name();
    std::string dotted;
    dotted.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        // Both colons become one dot: "A::B" gives "A.B", while a single colon is kept.
        const bool scope = name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':';
        dotted += scope ? '.' : name[i];
        i += scope ? 1 : 0;
    }
    return dotted;
}

}  // namespace Quorix::Framework::Detail
