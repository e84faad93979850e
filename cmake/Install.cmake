# Fixed folders, not GNUInstallDirs: the game looks for its files in ../share/vantorbus from wherever it runs.
install(TARGETS vantorbus vantorbus-urban DESTINATION bin)
install(DIRECTORY data docs ${ASSETS}/baked DESTINATION share/vantorbus)
install(DIRECTORY ${CMAKE_BINARY_DIR}/samples DESTINATION share/vantorbus OPTIONAL)
install(FILES data/desktop/vantorbus.desktop data/desktop/vantorbus-urban.desktop DESTINATION share/applications)
install(FILES ${ASSETS}/baked/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME vantorbus.png)
