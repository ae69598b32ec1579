# `cpack` in the build folder makes the Debian package of the installed game:
# the program in /usr/games, its files in /usr/share/games/pummelnest, the
# menu entry naming /usr/games/pummelnest (cmake/InstallLayout.cmake). Run it
# through scripts/package.sh, which brings the tools it needs and a UTF-8
# locale for the file names.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pummelnest)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# the first package of this version; dist/changelog.Debian names the same
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(PN_MAINTAINER "Pummelnest <pummelnest@pummelnest.de>" CACHE STRING "Maintainer of the Debian package")
set(CPACK_PACKAGE_CONTACT "${PN_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "picture-and-sound game in German for young children")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A child who cannot read yet plays Pummelnest alone: pick a figure,
click things in a drawn room, play five small games around Easter,
hear praise, and watch the rewards fill the shelf.

Every question and every bit of praise is spoken in German. The games:
continue a row of fruit, lay the pieces of a locomotive, find eggs in a
picture, steer a ladybird through a maze past the birds, and put the
letters of two words in place. The game keeps what each of its seven
figures has won.")
set(CPACK_PACKAGING_INSTALL_PREFIX ${PN_PACKAGE_PREFIX})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# the fonts come through fontconfig, which does not show in the linked libraries
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
# One package of the components that lay the game out the Debian way.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL files package)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
include(CPack)
