# Programs look for their files in ../share/velmora: "assets" as authored, "generated" as made by the build.
set(VELMORA_SHARE "${PROJECT_BINARY_DIR}/share/velmora")
set(VELMORA_GENERATED "${VELMORA_SHARE}/generated")
file(MAKE_DIRECTORY "${VELMORA_GENERATED}")
file(CREATE_LINK "${PROJECT_SOURCE_DIR}/assets" "${VELMORA_SHARE}/assets" SYMBOLIC)

# Each file in cmake/assets describes one kind of generated asset and makes this target depend on it.
add_custom_target(assets ALL)
file(GLOB generators CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/assets/*.cmake")
foreach(generator IN LISTS generators)
    include("${generator}")
endforeach()
