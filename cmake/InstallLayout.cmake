# Where an installation puts the game, below the prefix that `cmake --install
# --prefix` names (or /usr in the Debian package):
#   bin/pummelnest            the program (games/pummelnest in the package,
#                             where Debian puts games)
#   share/games/pummelnest/   its pictures and sounds, apart from the
#                             per-user progress folder share/pummelnest
# The program finds its files at a path relative to itself, the same from
# bin/ and from games/.
#
# Install components: `files` for everything but the program, `program` for
# the program in bin/ with the menu entry that names it there, and `package`
# for the program in games/ with its menu entry and the package's changelog.
# A plain `cmake --install` installs the first two; the package takes
# `files` and `package` (Package.cmake).
include(GNUInstallDirs)
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME files)
set(PN_PACKAGE_PREFIX /usr)
set(PN_PACKAGE_BINDIR games)
set(PN_INSTALL_FILESDIR ${CMAKE_INSTALL_DATADIR}/games/pummelnest)

cmake_path(ABSOLUTE_PATH PN_INSTALL_FILESDIR BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX} OUTPUT_VARIABLE files_full)
file(RELATIVE_PATH PN_INSTALLED_FILES ${CMAKE_INSTALL_FULL_BINDIR} ${files_full})
file(RELATIVE_PATH from_package_bindir ${CMAKE_INSTALL_PREFIX}/${PN_PACKAGE_BINDIR} ${files_full})
if(NOT from_package_bindir STREQUAL PN_INSTALLED_FILES)
  message(FATAL_ERROR "CMAKE_INSTALL_BINDIR (${CMAKE_INSTALL_BINDIR}) must lie one level below the prefix, "
                      "as ${PN_PACKAGE_BINDIR}/ does: the program finds its files relative to itself")
endif()
