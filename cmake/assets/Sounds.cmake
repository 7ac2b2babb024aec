# A clip for each score in assets/sounds; docs/animation.md explains them.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_file(VELMORA_SOUNDFONT TimGM6mb.sf2 PATH_SUFFIXES share/sounds/sf2 REQUIRED)
file(MAKE_DIRECTORY "${VELMORA_GENERATED}/sounds")

set(render_sound "${PROJECT_SOURCE_DIR}/tools/render-sound")
file(GLOB scores CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/assets/sounds/*.abc")
set(clips)
foreach(score IN LISTS scores)
    get_filename_component(name "${score}" NAME_WE)
    set(clip "${VELMORA_GENERATED}/sounds/${name}.wav")
    add_custom_command(
        OUTPUT "${clip}"
        COMMAND Python3::Interpreter "${render_sound}" "${score}" "${VELMORA_SOUNDFONT}" "${clip}"
        DEPENDS "${score}" "${render_sound}"
        COMMENT "Rendering the sound ${name}"
        VERBATIM)
    list(APPEND clips "${clip}")
endforeach()
add_custom_target(sounds DEPENDS ${clips})
add_dependencies(assets sounds)
