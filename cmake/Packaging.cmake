include(GNUInstallDirs)

# The game finds its content relative to itself, so an installation can be moved anywhere.
install(TARGETS brumblo brumblo-server)
# Not in share/brumblo: in an install into ~/.local that is the saves' folder, and starting afresh removes it.
install(DIRECTORY ${BRUMBLO_BAKED_DIR}/content/ DESTINATION share/games/brumblo PATTERN ".*" EXCLUDE)
install(FILES ${BRUMBLO_BAKED_DIR}/content/App/Icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME brumblo.png)
install(FILES packaging/brumblo.desktop DESTINATION share/applications)
# The README's links and pictures lead into docs/, so the folder goes beside it.
install(FILES README.md DESTINATION share/doc/brumblo)
install(DIRECTORY docs/ DESTINATION share/doc/brumblo/docs)
install(FILES /usr/share/doc/fonts-league-spartan/copyright DESTINATION share/doc/brumblo RENAME font-licence OPTIONAL)

set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_NAME brumblo)
set(CPACK_PACKAGE_CONTACT "The Brumblo developers")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libegl1, libgl1-mesa-dri")
include(CPack)
