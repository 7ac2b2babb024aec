# What every target starts from: the include root, the two libraries used everywhere, and one precompiled header.
file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/Empty.cpp" CONTENT "")
add_library(common STATIC "${PROJECT_BINARY_DIR}/Empty.cpp")
target_include_directories(common PUBLIC "${PROJECT_SOURCE_DIR}/src")
target_link_libraries(common PUBLIC fmt::fmt nlohmann_json::nlohmann_json)
set(VELMORA_PRECOMPILED
    <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory> <optional>
    <ranges> <set> <span> <stdexcept> <string> <string_view> <typeindex> <unordered_map> <variant> <vector>
    <fmt/format.h> <nlohmann/json_fwd.hpp>)
target_precompile_headers(common PRIVATE ${VELMORA_PRECOMPILED})

# velmora_layer(NAME [PUBLIC library...] [PRIVATE library...]) makes a library of everything under src/NAME.
function(velmora_layer name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${name}/*.cpp")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC "${PROJECT_BINARY_DIR}/Empty.cpp" ${sources})
    target_link_libraries(${name} PUBLIC common ${ARGN})
    if("PRIVATE" IN_LIST ARGN)
        # Third-party libraries bring flags of their own, which the shared header was not compiled with.
        target_precompile_headers(${name} PRIVATE ${VELMORA_PRECOMPILED})
    else()
        target_precompile_headers(${name} REUSE_FROM common)
    endif()
endfunction()
