# The tables that follow from the short sources in assets/design; docs/content.md explains them.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(generated_tables Tasks ExtraTasks LevelRamp Sales Duplicates)
list(TRANSFORM generated_tables REPLACE ".+" "${VELMORA_GENERATED}/tables/\\0.json")
file(GLOB table_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/assets/design/*.json" "${PROJECT_SOURCE_DIR}/tools/tables/*.py")

add_custom_command(
    OUTPUT ${generated_tables}
    COMMAND Python3::Interpreter -B "${PROJECT_SOURCE_DIR}/tools/tables/generate.py"
            "${PROJECT_SOURCE_DIR}/assets" "${VELMORA_GENERATED}/tables"
    DEPENDS ${table_sources}
            "${PROJECT_SOURCE_DIR}/assets/tables/Maps.json" "${PROJECT_SOURCE_DIR}/assets/tables/CurrencyRewards.json"
    COMMENT "Generating tables"
    VERBATIM)
add_custom_target(tables DEPENDS ${generated_tables})
add_dependencies(assets tables)
