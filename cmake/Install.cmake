# What an installation holds: the program, the files it fills a new program folder from (in
# share/tolvarin beside bin, where the program looks for them), and what the desktop needs to
# offer it: a menu entry, the icon and the ".tvn" file type. CPack makes a Debian package of it
# whose dependencies are the libraries the program links and the "run" lines of packages.txt.
include(GNUInstallDirs)

install(TARGETS tolvarin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/share/tolvarin/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tolvarin)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/tolvarin.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/src/resources/icons/tolvarin.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/tolvarin-mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME tolvarin.xml)

# The run-time packages: every line under a "# run" heading of packages.txt, up to the next
# heading of another kind.
file(STRINGS ${PROJECT_SOURCE_DIR}/packages.txt package_lines)
set(run_packages)
set(in_run OFF)
foreach(line IN LISTS package_lines)
  string(STRIP "${line}" line)
  if(line MATCHES "^#")
    if(line MATCHES "^# run")
      set(in_run ON)
    else()
      set(in_run OFF)
    endif()
  elseif(in_run AND NOT line STREQUAL "")
    list(APPEND run_packages ${line})
  endif()
endforeach()
list(JOIN run_packages ", " run_depends)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tolvarin)
set(CPACK_PACKAGE_VENDOR "Norvex Software GmbH")
set(CPACK_PACKAGE_CONTACT "Tolvarin Developers <dev@tolvarin.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Adressverwaltung mit eigenen Masken über dBASE-Dateien")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Tolvarin verwaltet Adressen in gemeinsam nutzbaren dBASE-Dateien, mit selbst gestalteten "
       "Masken, Suche, Dubletten, Notizen, Etiketten, Briefen, Serienbriefen, Import und Export.")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${run_depends}")
set(CPACK_STRIP_FILES ON)
include(CPack)
