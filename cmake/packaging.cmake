# Installation and the Debian package: the program, its manual page, the README and the example
# answer files with the reports they give.
include(GNUInstallDirs)

install(TARGETS orifice RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/man/orifice.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)

set(ORIFICE_PACKAGE_MAINTAINER "orifice maintainers <maintainers@orifice.invalid>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_PACKAGE_NAME orifice)
set(CPACK_PACKAGE_VENDOR "orifice maintainers")
set(CPACK_PACKAGE_CONTACT "${ORIFICE_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "bore of a square-edged orifice plate for a liquid flow")
set(CPACK_PACKAGE_DESCRIPTION
    "A console dialogue for instrument and piping engineers that sizes the bore of
a square-edged orifice plate for the flow measurement of water and other
liquids. Its Japanese screens, fixed-width answers and fixed-layout report stay
the same byte for byte, and answer files replay recurring cases. Reports go to
the screen or through lp to a printer.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Printing goes through lp; the dialogue and the screen report work without it. PDF pages are
# set in IPAGothic, which printing cannot do without.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-ipafont-gothic)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS cups-client)
include(CPack)
