/*
 * Makes readable names from the compiler's type names by demangling them and writing dots for the
 * scope marks.
 */
#include "framework/utilities/TypeName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace Korvel {

std::string FullTypeName(std::type_index type) {
    // The demangler allocates with malloc, hence free. It returns null on failure, and the raw
    // name then serves.
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    std::string name = demangled ? demangled.get() : type.name();
    for (auto scope = name.find("::"); scope != std::string::npos; scope = name.find("::", scope))
        name.replace(scope, 2, ".");
    return name;
}

std::string TypeName(std::type_index type) {
    const auto name = FullTypeName(type);
    // Searching back from the first '<' ignores dots in template arguments: "A.B<C.D>" gives
    // "B<C.D>".
    const auto dot = name.rfind('.', name.find('<'));
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

} // namespace Korvel
