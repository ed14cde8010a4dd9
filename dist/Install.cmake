# Installation (cmake --install, any prefix) and the Debian package (cpack -G DEB):
# the two programs, the desktop launcher, the icon, the file types, the AppStream
# metadata, the manual pages and the sample survey.
#
# The destinations are fixed: the viewer takes a program in a folder "bin" whose
# neighbour "share/tuvalind" exists for an installed one, and then keeps its
# library and settings in the user's folders instead of beside itself.

set(TUVA_APP_ID cz.tuvalind.Tuvalind)
set(TUVA_PACKAGE_CONTACT "Tuvalind developers <tuvalind@localhost>"
    CACHE STRING "Maintainer named in the Debian package")
set(_tuva_dist ${PROJECT_SOURCE_DIR}/dist)

install(TARGETS tuvalind tuvalind-cli RUNTIME DESTINATION bin)
install(FILES ${_tuva_dist}/${TUVA_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${_tuva_dist}/${TUVA_APP_ID}.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${_tuva_dist}/${TUVA_APP_ID}.xml DESTINATION share/mime/packages)
install(FILES ${_tuva_dist}/${TUVA_APP_ID}.metainfo.xml DESTINATION share/metainfo)
foreach(_tuva_page tuvalind tuvalind-cli)
  configure_file(${_tuva_dist}/${_tuva_page}.1 ${PROJECT_BINARY_DIR}/man/${_tuva_page}.1 @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/man/${_tuva_page}.1 DESTINATION share/man/man1)
endforeach()
# The sample keeps its licence and attribution beside it.
install(FILES ${PROJECT_SOURCE_DIR}/samples/mietusia-wyznia.rot ${PROJECT_SOURCE_DIR}/samples/README.md
        DESTINATION share/tuvalind/samples)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tuvalind)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${TUVA_PACKAGE_CONTACT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3-D viewer for cave and mine surveys")
set(CPACK_PACKAGE_DESCRIPTION
    "Tuvalind keeps a library of cave and mine surveys, imported from rotated-traverse\n"
    "text files, and shows each as a rotating three-dimensional scene with labels,\n"
    "grid, floor shadow, map rose and scale bar, with field-book, statistics and\n"
    "direction-analysis reports. The interface is Czech. tuvalind-cli reads,\n"
    "converts and draws surveys from the command line.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# The libraries the programs link come from dpkg-shlibdeps; the fonts of the
# reports' fixed-width text (metric twins of Courier New) are recommended.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-liberation2)
set(CPACK_STRIP_FILES ON)
include(CPack)
