# Run by cpack once the files are staged and before the package is made: removes from the staged
# program the .comment section, which holds only the names and versions of the compilers.
set(staged "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
execute_process(COMMAND "${CPACK_NUMWORDS_OBJCOPY}" --remove-section=.comment
                        "${staged}/${CPACK_NUMWORDS_PROGRAM}"
                COMMAND_ERROR_IS_FATAL ANY)
