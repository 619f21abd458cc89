# `make package`: a Debian package, tarvolo_<version>_<arch>.deb, installing under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvolo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Pelvar)
# the build-time setting of packaging/, which also names the changelog's and copyright's contact
set(CPACK_PACKAGE_CONTACT "${TARVOLO_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TARVOLO_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "Kalkulationshilfe für Handwerksbetriebe: Ausfallfaktoren, Stundenlohn, Urlaub")
# each line under 80 columns, as Debian's tools show it
set(CPACK_PACKAGE_DESCRIPTION
  "Tarvolo is a German-language calculator for the owner of a craft or service
business: the downtime factors of an employee's working year, the hourly wage
and billing rate with four surcharges, and the vacation entitlement. A help
file and a help video come with it.")
# CPack installs with the prefix /usr into its staging folder (DESTDIR), so the desktop entry
# names /usr/bin/tarvolo (the package test checks it)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# the libraries the program links, worked out by dpkg-shlibdeps
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# and what it loads at run time, which shlibdeps cannot see: the GStreamer elements for the help
# video (MJPEG in AVI: avidemux, jpegdec), the SQLite driver Qt Help opens its help file with,
# Qt's German translations of the standard dialogs. The platform plugin (xcb) and the GStreamer
# media backend come with libqt6gui6 and libqt6multimedia6, which the linked libraries bring.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "gstreamer1.0-plugins-good, gstreamer1.0-plugins-base, libqt6sql6-sqlite, qt6-translations-l10n")

include(CPack)
