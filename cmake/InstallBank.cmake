# Installs a freshly built bank file beside the programs without ever losing the user's
# edits (the learning browser writes into that file).
#
#   cmake -DFRESH=<built bank> -DTARGET=<bank beside the programs>
#         -DSTAMP=<file holding the SHA-256 of the bank installed last> -P InstallBank.cmake
#
# TARGET is replaced only when it is missing or still byte for byte the bank this script
# installed last; otherwise it is kept, and the build output says so: a warning the
# first time for each new built bank (remembered in STAMP.kept), then one line.

foreach(variable FRESH TARGET STAMP)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "InstallBank.cmake needs -D${variable}=...")
    endif()
endforeach()
if(NOT EXISTS "${FRESH}")
    message(FATAL_ERROR "The built bank ${FRESH} does not exist.")
endif()

file(SHA256 "${FRESH}" fresh_hash)
set(installed_hash "")
if(EXISTS "${STAMP}")
    file(READ "${STAMP}" installed_hash)
    string(STRIP "${installed_hash}" installed_hash)
endif()

function(install_fresh how)
    # Copied under another name first, so the bank appears only when complete.
    file(COPY_FILE "${FRESH}" "${TARGET}.installing")
    file(RENAME "${TARGET}.installing" "${TARGET}")
    file(WRITE "${STAMP}" "${fresh_hash}\n")
    message(STATUS "${how} ${TARGET}")
endfunction()

if(NOT EXISTS "${TARGET}")
    install_fresh("Installed the question bank")
    return()
endif()

file(SHA256 "${TARGET}" target_hash)
if(target_hash STREQUAL fresh_hash)
    if(NOT installed_hash STREQUAL fresh_hash)
        file(WRITE "${STAMP}" "${fresh_hash}\n")
    endif()
elseif(target_hash STREQUAL installed_hash)
    install_fresh("Updated the question bank")
else()
    # Warned once for each new built bank; after that, one line.
    set(warned_hash "")
    if(EXISTS "${STAMP}.kept")
        file(READ "${STAMP}.kept" warned_hash)
        string(STRIP "${warned_hash}" warned_hash)
    endif()
    if(warned_hash STREQUAL fresh_hash)
        message(STATUS "Kept the edited ${TARGET}; the bank built from the sources is ${FRESH}")
    else()
        message(WARNING
            "Kept ${TARGET}: it is not the bank this build installed (it was changed, "
            "perhaps in the learning browser, or put there by hand), so it is left as it "
            "is. The bank built from the sources is ${FRESH}; delete ${TARGET} and build "
            "again to install it.")
        file(WRITE "${STAMP}.kept" "${fresh_hash}\n")
    endif()
endif()
