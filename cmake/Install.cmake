# The game finds its resources at ../share/zestmoor, so an installed tree runs from anywhere.
install(TARGETS zestmoor DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/resources/ DESTINATION share/zestmoor PATTERN .manifest EXCLUDE)
install(FILES ${PROJECT_BINARY_DIR}/resources/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME zestmoor.png)
install(FILES cmake/zestmoor.desktop DESTINATION share/applications)
