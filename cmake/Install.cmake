# Installing the two programs as desktop programs, and the Debian package.
#
#   cmake --install build --prefix /usr/local --strip   installs
#   cpack --config build/CPackConfig.cmake -B build/package   makes build/package/*.deb
#
# What goes where (under the prefix):
#   libexec/colreg-trainer/Tarvela, Ondrisk        the programs (never started directly)
#   libexec/colreg-trainer/colreg-sound.so         the sound module, loaded by the programs
#       from their own folder at the first play of a sound
#   libexec/colreg-trainer/colreg-bank             the bank tool the launchers merge with
#   share/colreg-trainer/Tarvela.mdb, Ondrisk.mdb  the shipped banks (never written)
#   bin/tarvela, bin/ondrisk                       the launchers: they run each program
#       from the user's own folder, ${XDG_DATA_HOME:-~/.local/share}/colreg-trainer/<Program>/,
#       holding a copy of the program and of the sound module and the user's copy of the bank
#       (packaging/launcher.sh.in)
#   share/applications, share/metainfo, share/icons/hicolor   the desktop entries

include(GNUInstallDirs)

set(COLREG_PACKAGE colreg-trainer)
set(COLREG_APP_ID_BASE ro.colregtrainer)
set(COLREG_PROGRAM_INSTALL_DIR ${CMAKE_INSTALL_LIBEXECDIR}/${COLREG_PACKAGE})
set(COLREG_BANK_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/${COLREG_PACKAGE})

# How the launcher names an installed folder: beside its own folder when both folders
# are relative to the prefix (so the installed tree can be moved), else absolute.
function(colreg_launcher_path out folder full_folder)
    if(IS_ABSOLUTE "${folder}")
        set(path "${folder}")
    elseif(IS_ABSOLUTE "${CMAKE_INSTALL_BINDIR}")
        set(path "${full_folder}")
    else()
        cmake_path(RELATIVE_PATH folder BASE_DIRECTORY "${CMAKE_INSTALL_BINDIR}"
                   OUTPUT_VARIABLE relative)
        set(path "$here/${relative}")
    endif()
    string(REGEX REPLACE "/$" "" path "${path}")
    set(${out} "\"${path}\"" PARENT_SCOPE)
endfunction()

colreg_launcher_path(COLREG_LAUNCHER_PROGRAM_DIR "${COLREG_PROGRAM_INSTALL_DIR}"
                     "${CMAKE_INSTALL_FULL_LIBEXECDIR}/${COLREG_PACKAGE}")
colreg_launcher_path(COLREG_LAUNCHER_BANK_DIR "${COLREG_BANK_INSTALL_DIR}"
                     "${CMAKE_INSTALL_FULL_DATADIR}/${COLREG_PACKAGE}")

# colreg_install_program(<Program> <edition> <launcher command>)
function(colreg_install_program program edition command)
    # No run path into the install tree: the program is also run from the user's folder.
    # Qt outside the system folders is still found through the link path.
    set_target_properties(${program} PROPERTIES INSTALL_RPATH "" INSTALL_RPATH_USE_LINK_PATH TRUE)
    install(TARGETS ${program} RUNTIME DESTINATION ${COLREG_PROGRAM_INSTALL_DIR})

    # The bank as built from the sources and checked, not the one in the bin folder,
    # which the learning browser may have changed.
    if(TARGET colreg_bank_${edition})
        get_target_property(bank_tool_dir colreg_bank_${edition} BINARY_DIR)
        set(bank ${bank_tool_dir}/banks/${program}.mdb)
    else()
        set(bank ${COLREG_BIN_DIR}/${program}.mdb)
    endif()
    install(FILES ${bank} DESTINATION ${COLREG_BANK_INSTALL_DIR})

    set(PROGRAM ${program})
    set(COMMAND ${command})
    set(SOUND_MODULE colreg-sound.so)
    set(PROGRAM_DIR ${COLREG_LAUNCHER_PROGRAM_DIR})
    set(BANK_DIR ${COLREG_LAUNCHER_BANK_DIR})
    set(launcher ${PROJECT_BINARY_DIR}/packaging/${command})
    configure_file(${PROJECT_SOURCE_DIR}/packaging/launcher.sh.in ${launcher} @ONLY)
    install(PROGRAMS ${launcher} DESTINATION ${CMAKE_INSTALL_BINDIR})

    set(id ${COLREG_APP_ID_BASE}.${program})
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/${id}.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/${id}.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/common/program-icon.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps RENAME ${id}.png)
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/program-icon-256.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps RENAME ${id}.png)
endfunction()

colreg_install_program(Tarvela ro tarvela)
colreg_install_program(Ondrisk en ondrisk)
# One sound module for both programs, installed beside them; like them without a run path
# into the install tree, since the launcher copies it into the user's folder.
set_target_properties(colreg_sound PROPERTIES INSTALL_RPATH "" INSTALL_RPATH_USE_LINK_PATH TRUE)
install(TARGETS colreg_sound LIBRARY DESTINATION ${COLREG_PROGRAM_INSTALL_DIR})
# The launchers merge a new shipped bank into the user's with it.
set_target_properties(colreg-bank PROPERTIES INSTALL_RPATH "" INSTALL_RPATH_USE_LINK_PATH TRUE)
install(TARGETS colreg-bank RUNTIME DESTINATION ${COLREG_PROGRAM_INSTALL_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/README.md
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${COLREG_PACKAGE})

# The Debian package (Debian 12). The libraries the programs and the sound module link
# come from dpkg-shlibdeps when it is there (Qt Multimedia through the module, which the
# programs load and do not link); the SQLite driver and the fonts are not linked, so
# they are always named.
set(CPACK_PACKAGE_NAME ${COLREG_PACKAGE})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "COLREG trainer: learn the collision regulations at sea and test yourself")
set(CPACK_PACKAGE_DESCRIPTION
    "Two programs for people preparing for a boat-handling or watch-keeping\n"
    "certificate: Tarvela (questions in Romanian) and Ondrisk (questions in\n"
    "English) browse a bank of multiple-choice questions on the International\n"
    "Regulations for Preventing Collisions at Sea (COLREG, in Romanian RIPPAM)\n"
    "and give self-tests of 30 random questions with a running score, a\n"
    "countdown and a grade.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(COLREG_PACKAGE_MAINTAINER "COLREG trainer developers <colreg-trainer@localhost>"
    CACHE STRING "The Maintainer field of the Debian package")
set(CPACK_PACKAGE_CONTACT "${COLREG_PACKAGE_MAINTAINER}")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
find_program(COLREG_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(COLREG_DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite (>= 6.4), fonts-liberation")
else()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS
        "libc6, libstdc++6, libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), "
        "libqt6widgets6 (>= 6.4), libqt6sql6 (>= 6.4), libqt6sql6-sqlite (>= 6.4), "
        "libqt6multimedia6 (>= 6.4), fonts-liberation")
    string(JOIN "" CPACK_DEBIAN_PACKAGE_DEPENDS ${CPACK_DEBIAN_PACKAGE_DEPENDS})
endif()
include(CPack)

# Installs into a temporary prefix, validates the desktop files and starts a launcher.
add_test(NAME tst_install
         COMMAND sh ${PROJECT_SOURCE_DIR}/tests/install/tst_install.sh ${PROJECT_BINARY_DIR})
