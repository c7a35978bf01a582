# The public API as it is installed, the component `dev` (the orifice-dev package): liborifice.a,
# one static, position-independent archive of orifice_api and of every library of src/ that it
# links; the headers of include/orifice (no other header is installed, and they include none of
# src/); a CMake package (find_package(orifice) gives orifice::orifice) and a pkg-config file
# (orifice.pc), both relocatable; and the API's example programs.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# orifice_static_closure: the static libraries of this build that `target` links, directly or
# through others, itself first (imported and header-only libraries are not archived).
function(orifice_static_closure target out)
  set(libraries "")
  set(seen "")
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue item)
    if(item IN_LIST seen OR NOT TARGET ${item})
      continue()
    endif()
    list(APPEND seen ${item})
    get_target_property(imported ${item} IMPORTED)
    if(imported)
      continue()
    endif()
    set(links "")
    get_target_property(type ${item} TYPE)
    if(type STREQUAL "STATIC_LIBRARY")
      list(APPEND libraries ${item})
      get_target_property(links ${item} LINK_LIBRARIES)
    endif()
    get_target_property(interface ${item} INTERFACE_LINK_LIBRARIES)
    foreach(link IN LISTS links interface)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      if(TARGET "${link}")
        list(APPEND queue ${link})
      endif()
    endforeach()
  endwhile()
  set(${out} ${libraries} PARENT_SCOPE)
endfunction()

orifice_static_closure(orifice_api orifice_archived)
set(orifice_archive_objects "")
foreach(library IN LISTS orifice_archived)
  if(library STREQUAL "orifice_print")
    # The archive's program is anyone's: it loads the print engine module from its installed
    # place, an absolute path, not from beside the running program (the loader below).
    list(APPEND orifice_archive_objects
         $<FILTER:$<TARGET_OBJECTS:${library}>,EXCLUDE,/engine_loader\.cpp\.o$>)
  else()
    list(APPEND orifice_archive_objects $<TARGET_OBJECTS:${library}>)
  endif()
endforeach()
add_library(orifice_installed_engine_loader OBJECT ${PROJECT_SOURCE_DIR}/src/print/engine_loader.cpp)
target_include_directories(orifice_installed_engine_loader PRIVATE
                           $<TARGET_PROPERTY:orifice_print,INTERFACE_INCLUDE_DIRECTORIES>
                           $<TARGET_PROPERTY:orifice_print_boundary,INTERFACE_INCLUDE_DIRECTORIES>
                           $<TARGET_PROPERTY:orifice_platform,INTERFACE_INCLUDE_DIRECTORIES>)
target_compile_definitions(orifice_installed_engine_loader PRIVATE
                           ORIFICE_PRINT_MODULE="${CMAKE_INSTALL_FULL_LIBEXECDIR}/orifice/orifice-print.so")
list(APPEND orifice_archive_objects $<TARGET_OBJECTS:orifice_installed_engine_loader>)
add_library(orifice_archive STATIC ${orifice_archive_objects})
set_target_properties(orifice_archive PROPERTIES OUTPUT_NAME orifice EXPORT_NAME orifice
                                                 LINKER_LANGUAGE CXX)
target_include_directories(orifice_archive INTERFACE
                           $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>
                           $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
target_compile_features(orifice_archive INTERFACE cxx_std_20)
find_package(Threads REQUIRED)
target_link_libraries(orifice_archive INTERFACE Threads::Threads)

set(orifice_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/orifice)
install(TARGETS orifice_archive EXPORT orificeTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/orifice
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT dev)
install(EXPORT orificeTargets NAMESPACE orifice:: DESTINATION ${orifice_cmake_dir}
        COMPONENT dev)
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/orificeConfig.cmake.in
                              ${CMAKE_CURRENT_BINARY_DIR}/orificeConfig.cmake
                              INSTALL_DESTINATION ${orifice_cmake_dir})
# No ABI promise: a consumer builds against the release it links.
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/orificeConfigVersion.cmake
                                 COMPATIBILITY ExactVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/orificeConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/orificeConfigVersion.cmake
        DESTINATION ${orifice_cmake_dir} COMPONENT dev)
# The pkg-config file finds the prefix from its own place (${pcfiledir}), like the CMake package.
file(RELATIVE_PATH orifice_pc_to_prefix /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
string(REGEX REPLACE "/$" "" orifice_pc_to_prefix "${orifice_pc_to_prefix}")
configure_file(${PROJECT_SOURCE_DIR}/cmake/orifice.pc.in ${CMAKE_CURRENT_BINARY_DIR}/orifice.pc
               @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/orifice.pc
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT dev)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/api/
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/orifice-dev/examples COMPONENT dev)
