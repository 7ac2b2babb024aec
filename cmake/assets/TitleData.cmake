# Datas.json: all the tables in one file, for a start at which neither the backend nor the cache has them.
file(GLOB authored_tables CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/assets/tables/*.json")

add_custom_command(
    OUTPUT "${VELMORA_GENERATED}/Datas.json"
    COMMAND Python3::Interpreter -B "${PROJECT_SOURCE_DIR}/tools/bundle-tables"
            "${VELMORA_GENERATED}/Datas.json" ${authored_tables} ${generated_tables}
    DEPENDS "${PROJECT_SOURCE_DIR}/tools/bundle-tables" ${authored_tables} ${generated_tables}
    COMMENT "Bundling tables"
    VERBATIM)
add_custom_target(title-data DEPENDS "${VELMORA_GENERATED}/Datas.json")
add_dependencies(title-data tables)
add_dependencies(assets title-data)
