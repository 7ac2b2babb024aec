# The installed game has the shape of the build tree: bin/velmora finds ../share/velmora by its own place.
install(TARGETS velmora RUNTIME DESTINATION bin)
install(DIRECTORY "${PROJECT_SOURCE_DIR}/assets" DESTINATION share/velmora
    PATTERN design EXCLUDE PATTERN "*.abc" EXCLUDE PATTERN "*.desktop" EXCLUDE)
install(DIRECTORY "${VELMORA_GENERATED}" DESTINATION share/velmora)
install(FILES "${PROJECT_SOURCE_DIR}/assets/art/brand/icon.svg" DESTINATION share/icons/hicolor/scalable/apps
    RENAME velmora.svg)
install(FILES "${PROJECT_SOURCE_DIR}/assets/velmora.desktop" DESTINATION share/applications)
