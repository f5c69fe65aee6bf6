# The Debian package (scripts/package.sh): cpack -G DEB in a build tree
# configured with CORVANE_DEBIAN_PACKAGE=ON and an install prefix of /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME corvane)
set(CPACK_PACKAGE_VENDOR "The Corvane developers")
set(CPACK_PACKAGE_CONTACT "${CORVANE_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "moon phase predictions for fishing and other outdoor activities")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Corvane predicts, day by day, how favourable each day of a month is for an\n"
  "outdoor activity (fishing by default) from the phases of the moon, and\n"
  "shows sun and moon times, solunar activity periods and tides for the\n"
  "place chosen. corvane-cli gives the same results on the command line and\n"
  "corvane-tide predicts tides from harmonic constants, NOAA's for the United\n"
  "States and open data elsewhere (not for navigation).")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The tide program reads its harmonic constants from this package.
set(CPACK_DEBIAN_PACKAGE_DEPENDS xtide-data)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
