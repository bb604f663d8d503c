# Install: the program and its menu launcher, the desktop entry, AppStream metainfo, icons and
# manual pages, all under one id. debian/rules puts the programs in /usr/games.
include(GNUInstallDirs)
set(TALVERON_ID org.talveron.Talveron)

# The icon at every fixed size of the icon theme, rendered from the same drawing as the
# scalable one.
set(TALVERON_ICON_SIZES 16 32 48 64 128 256)
set(TALVERON_ICONS)
foreach(size ${TALVERON_ICON_SIZES})
  set(icon ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}/${TALVERON_ID}.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:talveron-render-picture> ${CMAKE_CURRENT_SOURCE_DIR}/assets/window_icon.svg
            ${icon} ${size}
    DEPENDS talveron-render-picture assets/window_icon.svg)
  list(APPEND TALVERON_ICONS ${icon})
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(talveron-icons ALL DEPENDS ${TALVERON_ICONS})
install(FILES assets/window_icon.svg RENAME ${TALVERON_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The desktop entry starts the launcher by the path it is installed at.
set(TALVERON_LAUNCHER ${CMAKE_INSTALL_FULL_BINDIR}/talveron-launcher)
configure_file(packaging/${TALVERON_ID}.desktop.in ${TALVERON_ID}.desktop @ONLY)

# The game needs only the system's libraries: no RUNPATH (qt_standard_project_setup() would
# give it one relative to $ORIGIN).
set_target_properties(talveron PROPERTIES INSTALL_RPATH "")
install(TARGETS talveron RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(PROGRAMS packaging/talveron-launcher DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${TALVERON_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/${TALVERON_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES packaging/talveron.6 packaging/talveron-launcher.6
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
