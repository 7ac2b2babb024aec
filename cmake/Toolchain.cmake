set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

# Wiring structs are filled with designated initialisers that leave optional members out.
# GCC 12 reports overlaps that do not exist inside std::string when it optimises.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict -pthread)
add_link_options(-pthread)
# Its optimiser also sees overflows in string copies, and unset members on the unwinding paths of such initialisers.
add_compile_options("$<$<CONFIG:Release>:-Wno-stringop-overflow;-Wno-maybe-uninitialized>")

find_program(CCACHE ccache)
if(CCACHE)
    # A precompiled header with debugging information is of use only in the folder that made it, so those builds keep
    # their cache to themselves.
    set(anywhere CCACHE_NOHASHDIR=1)
    if(CMAKE_BUILD_TYPE STREQUAL "Debug")
        set(anywhere)
    endif()
    set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" ${anywhere} CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
