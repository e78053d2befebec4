# Run by cpack once the files are staged and before the Debian package is made from them: makes
# the staged files what Debian's policy asks of a package, where `cmake --install` leaves them as
# they are. The program loses its .comment section, which holds only the names and versions of the
# compilers; the manual page and the changelog are compressed as Debian's tools compress them, the
# most and with no name or time in the header, so that every build gives the same bytes; the
# licence takes the name Debian gives it.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
set(staged "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
execute_process(COMMAND "${CPACK_NUMWORDS_OBJCOPY}" --remove-section=.comment
                        "${staged}/${CPACK_NUMWORDS_PROGRAM}"
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND gzip -9 -n "${staged}/${CPACK_NUMWORDS_MANUAL_PAGE}"
                        "${staged}/${CPACK_NUMWORDS_DOCUMENTS}/changelog"
                COMMAND_ERROR_IS_FATAL ANY)
file(RENAME "${staged}/${CPACK_NUMWORDS_DOCUMENTS}/LICENSE"
     "${staged}/${CPACK_NUMWORDS_DOCUMENTS}/copyright")
