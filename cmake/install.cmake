# Where `cmake --install` lays the game: the programs in bin/, their files in share/fivefold/, and the desktop entry
# and icon where desktops look for them. The installed game finds its files from its own place, so a prefix can move.
include(GNUInstallDirs)
set(FIVEFOLD_INSTALL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/fivefold)
cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_BINDIR BASE_DIRECTORY /prefix OUTPUT_VARIABLE binFolder)
cmake_path(ABSOLUTE_PATH FIVEFOLD_INSTALL_DATA_DIR BASE_DIRECTORY /prefix OUTPUT_VARIABLE dataFolder)
cmake_path(RELATIVE_PATH dataFolder BASE_DIRECTORY ${binFolder} OUTPUT_VARIABLE FIVEFOLD_INSTALLED_FROM_BIN)

function(fivefold_install_rules)
  install(TARGETS fivefold fivefold-server RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${FIVEFOLD_INSTALL_DATA_DIR}/data)
  install(DIRECTORY ${FIVEFOLD_ASSET_DIR}/shipped/ DESTINATION ${FIVEFOLD_INSTALL_DATA_DIR}/shipped)
  install(FILES ${FIVEFOLD_ASSET_DIR}/packages/assets-1.zip ${FIVEFOLD_ASSET_DIR}/packages/assets-2.zip
                ${FIVEFOLD_ASSET_DIR}/packages/assets-3.zip DESTINATION ${FIVEFOLD_INSTALL_DATA_DIR}/packages)
  install(FILES ${PROJECT_SOURCE_DIR}/dist/fivefold.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/dist/fivefold.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/fivefold)
endfunction()
