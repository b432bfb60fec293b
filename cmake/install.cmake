# The game looks for its assets beside itself, so the two live in a folder of their own and bin/ holds a link.
include(GNUInstallDirs)

set(appId com.emberloftsaga.game)
set(gameFolder ${CMAKE_INSTALL_LIBDIR}/emberloft)
set(packaging ${PROJECT_SOURCE_DIR}/packaging)
set(staged ${PROJECT_BINARY_DIR}/packaging)

install(TARGETS emberloft DESTINATION ${gameFolder})
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets DESTINATION ${gameFolder})

file(MAKE_DIRECTORY ${staged})
file(RELATIVE_PATH gameFromBin ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR}/emberloft/emberloft)
file(CREATE_LINK ${gameFromBin} ${staged}/emberloft SYMBOLIC)
install(FILES ${staged}/emberloft TYPE BIN)

install(FILES ${packaging}/${appId}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging}/${appId}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(drawing ${PROJECT_SOURCE_DIR}/content/art/icons/app.svg)
set(theme ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${drawing} DESTINATION ${theme}/scalable/apps RENAME ${appId}.svg)
foreach(side 48 64 128 256)
    set(icon ${staged}/icon-${side}.png)
    add_custom_command(OUTPUT ${icon}
        COMMAND rsvg-convert --width ${side} --height ${side} --output ${icon} ${drawing}
        DEPENDS ${drawing}
        COMMENT "Drawing the ${side}-pixel icon")
    install(FILES ${icon} DESTINATION ${theme}/${side}x${side}/apps RENAME ${appId}.png)
    list(APPEND icons ${icon})
endforeach()
add_custom_target(icons DEPENDS ${icons})
add_dependencies(emberloft icons)
