# colreg_add_bank(<name> <edition>)
#
# Builds <name>.mdb from the sources in banks/<edition> into the build tree, checks it
# against the edition's draw range, and installs it into the bin folder beside the
# programs. The bank in the bin folder is the user's: the learning browser writes into
# it, so InstallBank.cmake replaces it only while it is still the bank the build put
# there; an edited bank is kept and the build says so.
#
# The fingerprints of the questions of the banks shipped before (banks/earlier/<edition>.txt,
# written by scripts/earlier-fingerprints.sh) go into the bank, for the merge on upgrade.
function(colreg_add_bank name edition)
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/banks/${edition}/*.txt)
    set(earlier ${PROJECT_SOURCE_DIR}/banks/earlier/${edition}.txt)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/banks)
    set(fresh ${folder}/${name}.mdb)
    set(candidate ${folder}/${name}.candidate.mdb)
    # The fresh bank takes its final name only once checked, so a bank that fails the
    # check is built again by the next build.
    add_custom_command(OUTPUT ${fresh}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND colreg-bank build ${PROJECT_SOURCE_DIR}/banks/${edition} ${candidate}
                --earlier ${earlier}
        COMMAND colreg-bank check ${candidate} --edition ${edition}
                --source ${PROJECT_SOURCE_DIR}/banks/${edition}
        COMMAND ${CMAKE_COMMAND} -E rename ${candidate} ${fresh}
        DEPENDS ${sources} ${earlier} colreg-bank
        COMMENT "Building and checking the question bank ${name}.mdb from banks/${edition}"
        VERBATIM)
    # Runs at every build: cheap, and it puts the bank back when the user deleted it.
    add_custom_target(colreg_bank_${edition} ALL
        COMMAND ${CMAKE_COMMAND} -DFRESH=${fresh} -DTARGET=${COLREG_BIN_DIR}/${name}.mdb
                -DSTAMP=${folder}/${name}.installed.sha256
                -P ${PROJECT_SOURCE_DIR}/cmake/InstallBank.cmake
        DEPENDS ${fresh}
        VERBATIM)
endfunction()
