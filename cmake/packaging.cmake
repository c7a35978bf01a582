# Installation and the Debian package: the program, its manual page, the README with the guides
# and their pictures, the copyright file (DEP-5), the changelog and the examples (answer files
# with the reports they give, indexes with their outputs).
include(GNUInstallDirs)

# Debian policy asks for the manual page and the changelog compressed with gzip -9, and -n
# keeps the time stamp out so that the package is the same from build to build.
set(orifice_gzipped)
foreach(doc man/orifice.1 packaging/changelog)
  get_filename_component(name ${doc} NAME)
  set(gzipped ${CMAKE_CURRENT_BINARY_DIR}/gzipped/${name}.gz)
  add_custom_command(
    OUTPUT ${gzipped}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/${doc} gzipped/${name}
    COMMAND gzip -9nf gzipped/${name}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    DEPENDS ${PROJECT_SOURCE_DIR}/${doc}
    COMMENT "Compressing ${doc}"
    VERBATIM)
  list(APPEND orifice_gzipped ${gzipped})
endforeach()
add_custom_target(orifice_gzipped_docs ALL DEPENDS ${orifice_gzipped})

install(TARGETS orifice RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/gzipped/orifice.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/README.md
              ${PROJECT_SOURCE_DIR}/packaging/copyright
              ${CMAKE_CURRENT_BINARY_DIR}/gzipped/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright
              ${CMAKE_CURRENT_BINARY_DIR}/gzipped/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/orifice-dev COMPONENT dev)
# The guides and their pictures keep their place beside the README, so that its links and theirs
# work in the installed copy (tests/package/doc_links.sh).
file(GLOB orifice_guides CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/*.md ${PROJECT_SOURCE_DIR}/docs/*.png)
install(FILES ${orifice_guides} DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)
# examples/api, the programs of the public API, go with its headers (api.cmake).
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples
        PATTERN api EXCLUDE)

set(ORIFICE_PACKAGE_MAINTAINER "orifice maintainers <maintainers@orifice.invalid>"
    CACHE STRING "Maintainer field of the Debian package")

# The Python module's package beside the program's: its copyright file and changelog, as
# Debian asks of every package, in its own documents folder.
if(TARGET orifice_python)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright
                ${CMAKE_CURRENT_BINARY_DIR}/gzipped/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/python3-orifice COMPONENT python)
endif()

set(CPACK_PACKAGE_NAME orifice)
set(CPACK_PACKAGE_VENDOR "orifice maintainers")
set(CPACK_PACKAGE_CONTACT "${ORIFICE_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "size and rate ISO 5167 flow elements: liquids, gases, water and steam")
set(CPACK_PACKAGE_DESCRIPTION
    "A console dialogue for instrument and piping engineers that sizes the bore of
a square-edged orifice plate for the flow measurement of water and other
liquids. Its Japanese screens, fixed-width answers and fixed-layout report stay
the same byte for byte, and answer files replay recurring cases. Reports go to
the screen or through lp to a printer.

orifice batch sizes or rates every row of an instrument index (CSV): the bore,
the flow at a differential pressure or the differential pressure at a flow,
for liquids and gases, of orifice plates by ISO 5167-1:1991 or ISO 5167-2:2003
and of nozzles, Venturi tubes, cone and wedge meters by the other parts of
ISO 5167, water and steam by IAPWS-IF97 if asked, with the limits of use as
warnings. It writes CSV, JSON Lines or an Excel workbook, and a report or a
data sheet (PDF) per row.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# dpkg-shlibdeps names the packages of the linked libraries; a package that the program needs
# at run time without linking it goes into CPACK_DEBIAN_UNSPECIFIED_PACKAGE_DEPENDS here. PDF
# pages are set in IPAGothic, which printing cannot do without; data sheets in DejaVu Sans (and
# IPAGothic).
set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_DEPENDS "fonts-ipafont-gothic, fonts-dejavu-core")

# Printing goes through lp; the dialogue and the screen report work without it.
set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_RECOMMENDS cups-client)

# Three packages: the program (every file installed without a component); orifice-dev, the
# public API (the component `dev` of cmake/api.cmake), which needs the program's package of the
# same version for the print engine module that writes data sheets; and python3-orifice, the
# Python module (the component `python` of python/CMakeLists.txt), where it is built.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL Unspecified dev)
set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_NAME orifice)
set(CPACK_DEBIAN_DEV_PACKAGE_NAME orifice-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS "orifice (= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_DEV_PACKAGE_RECOMMENDS "g++ (>= 4:12), cmake, pkg-config")
# Each package's description whole, its first line its synopsis. CPackDeb puts the one
# CPACK_PACKAGE_DESCRIPTION_SUMMARY before every component's description unless it is CPack's
# default, so the summary is left at that default (no generator but DEB reads it here).
set(CPACK_DEBIAN_UNSPECIFIED_DESCRIPTION
    "${CPACK_PACKAGE_DESCRIPTION_SUMMARY}\n${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_NAME} built using CMake")
set(CPACK_DEBIAN_DEV_DESCRIPTION
    "size and rate ISO 5167 flow elements: C++ library and headers
The public C++ API of orifice: a flow element's case in SI units with its fluid
(given properties, or water and steam by IAPWS-IF97), solved to its figures,
findings and failures with stable codes and English texts, the columns of
orifice batch, and rows of cells solved exactly as orifice batch solves them.

A static, position-independent library (liborifice.a, C++20, no ABI promise)
with its headers, a CMake package (find_package(orifice)) and a pkg-config
file, and example programs.")
if(TARGET orifice_python)
  list(APPEND CPACK_COMPONENTS_ALL python)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME python3-orifice)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
  # The extension is built for Debian 12's python3 (3.11); dpkg-shlibdeps adds its libraries.
  # Data sheets are drawn by the print engine module of the program's package.
  set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS
      "orifice (= ${PROJECT_VERSION}), python3 (>= 3.11), python3 (<< 3.12), python3-numpy, python3-pandas")
  set(CPACK_DEBIAN_PYTHON_DESCRIPTION
      "size and rate ISO 5167 flow elements: Python 3 module
The Python 3 module orifice sizes or rates one case, NumPy arrays or a pandas
DataFrame of an instrument index, row for row with the figures, warnings and
errors of orifice batch (the same columns, units and numbers to the last bit),
on every core.")
endif()
include(CPack)
