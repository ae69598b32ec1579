# Run by `cmake --install` (and by cpack): writes the menu entry from its
# template with the program's full path in every Exec line, so that a desktop
# starts the game even where the program's folder is not on PATH (as
# ~/.local/bin is not until the next login).
#   TEMPLATE     the entry with @PN_EXEC@ where the program goes
#   PROGRAM      the installed program: absolute, or relative to the prefix
#   DESTINATION  the folder of menu entries, relative to the prefix
cmake_path(ABSOLUTE_PATH PROGRAM BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE)
if(PROGRAM MATCHES "[\r\n%]")
  message(FATAL_ERROR "A menu entry cannot name the program at ${PROGRAM}")
endif()
# The desktop entry format's own quoting: a path with a space or another
# reserved character goes in double quotes, with " ` $ \ escaped by a
# backslash; the value's backslashes are escaped once more.
set(PN_EXEC "${PROGRAM}")
if(PN_EXEC MATCHES "[] \t\"'\\\\<>~|&;$*?#()`[]")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" PN_EXEC "${PN_EXEC}")
  set(PN_EXEC "\"${PN_EXEC}\"")
  string(REPLACE "\\" "\\\\" PN_EXEC "${PN_EXEC}")
endif()
cmake_path(GET TEMPLATE STEM LAST_ONLY name)
cmake_path(ABSOLUTE_PATH DESTINATION BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}")
set(entry "$ENV{DESTDIR}${DESTINATION}/${name}")
message(STATUS "Installing: ${entry} (Exec=${PN_EXEC})")
configure_file("${TEMPLATE}" "${entry}" @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${DESTINATION}/${name}")
