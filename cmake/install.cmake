# What `cmake --install` puts where (GNU install dirs), and the Debian package CPack makes
# of it. Only the program and its data: no tests, benchmarks or fuzz targets.
include(GNUInstallDirs)

set(VANTOR_APP_ID "org.example.vantor" CACHE STRING "AppStream component id")
set(VANTOR_PROJECT_LICENSE "GPL-2.0-only" CACHE STRING "SPDX licence of the program, for AppStream")
set(VANTOR_HOMEPAGE "https://vantor.example.org" CACHE STRING "Home page, and where the screenshot lies")
set(VANTOR_MAINTAINER "The VANTOR team <vantor@example.org>" CACHE STRING "Package maintainer")
# The paths the manual page names, from the install prefix.
set(VANTOR_DATA_DIR "${CMAKE_INSTALL_FULL_DATADIR}/vantor")
set(VANTOR_EXAMPLES_DIR "${VANTOR_DATA_DIR}/examples")
set(VANTOR_COLOR_SETS_DIR "${VANTOR_DATA_DIR}/color-sets")
set(VANTOR_WINDOW_MODULE_PATH "${CMAKE_INSTALL_PREFIX}/${VANTOR_WINDOW_MODULE}")

set(data ${CMAKE_SOURCE_DIR}/data)
set(out ${CMAKE_BINARY_DIR}/install-data)
configure_file(${data}/vantor.6.in ${out}/vantor.6 @ONLY)
configure_file(${data}/vantor.metainfo.xml.in ${out}/${VANTOR_APP_ID}.metainfo.xml @ONLY)
configure_file(${data}/copyright.in ${out}/copyright @ONLY)
configure_file(${data}/changelog.in ${out}/changelog @ONLY)

# Compressed as Debian policy asks: gzip -9n, no name or time stamp inside. The
# pages of docs/ keep their folder, so the README's links hold in share/doc/vantor.
find_program(GZIP gzip REQUIRED)
file(GLOB doc_pages CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/docs/*.md)
set(compressed)
set(doc_pages_gz)
foreach(file ${out}/vantor.6 ${out}/changelog ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/PHILOSOPHY.md
             ${doc_pages})
  get_filename_component(name ${file} NAME)
  set(gz ${out}/${name}.gz)
  if(file IN_LIST doc_pages)
    set(gz ${out}/docs/${name}.gz)
    list(APPEND doc_pages_gz ${gz})
  endif()
  add_custom_command(OUTPUT ${gz}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out}/docs
    COMMAND ${GZIP} -9n -c ${file} > ${gz}
    DEPENDS ${file} VERBATIM)
  list(APPEND compressed ${gz})
endforeach()
add_custom_target(vantor_install_data ALL DEPENDS ${compressed})

install(TARGETS vantor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
set(installed_elf_files ${CMAKE_INSTALL_BINDIR}/vantor)
# The window's module in a folder of the program's own, not executable, as Debian
# has shared objects.
if(VANTOR_WINDOW)
  get_filename_component(module_dir ${VANTOR_WINDOW_MODULE} DIRECTORY)
  install(TARGETS vantor_window_module LIBRARY DESTINATION ${module_dir}
          PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  list(APPEND installed_elf_files ${VANTOR_WINDOW_MODULE})
endif()
# A stripped install (the package's) also drops the compilers' version notes, as
# Debian's own strip step does.
foreach(file ${installed_elf_files})
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${file}\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endif()")
endforeach()
install(FILES ${out}/vantor.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/examples/demo ${CMAKE_SOURCE_DIR}/examples/demo-box
                  ${CMAKE_SOURCE_DIR}/examples/large ${CMAKE_SOURCE_DIR}/examples/large-next
                  ${CMAKE_SOURCE_DIR}/examples/large-ally
        DESTINATION ${CMAKE_INSTALL_DATADIR}/vantor/examples)
install(FILES ${data}/vantor.schema.json DESTINATION ${CMAKE_INSTALL_DATADIR}/vantor)
install(DIRECTORY ${data}/color-sets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/vantor/color-sets)
install(FILES ${data}/colors.cfg DESTINATION ${CMAKE_INSTALL_DATADIR}/vantor)
# Named by the AppStream id, as the desktop-id the metainfo launches.
install(FILES ${data}/vantor.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
        RENAME ${VANTOR_APP_ID}.desktop)
install(FILES ${data}/vantor.bash-completion DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
        RENAME vantor)
install(FILES ${out}/${VANTOR_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${data}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
# The documents compressed as Debian compresses those over 4 KiB; NEWS is short.
install(FILES ${out}/copyright ${out}/changelog.gz ${out}/README.md.gz ${out}/PHILOSOPHY.md.gz
              ${CMAKE_SOURCE_DIR}/NEWS
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${doc_pages_gz} ${CMAKE_SOURCE_DIR}/docs/map.png DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${VANTOR_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "viewer for the turn files of a BBS space strategy game")
# CPack puts the summary above this as the synopsis line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"VANTOR shows the plain-text turn files of a bulletin-board space strategy
game as the DOS-era mouse-driven viewer did: a 640x480, 16-colour map with
menus for fleets, planets, reports and colours. It runs in a window, or
headless with a scripted mouse, writing PNG snapshots.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VANTOR_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
set(CPACK_STRIP_FILES ON)
set(CPACK_SET_DESTDIR OFF)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
