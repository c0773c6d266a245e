# What an installation holds: the program, the files it fills a new program folder from (in
# share/tolvarin beside bin, where the program looks for them), and what the desktop needs to
# offer it: a menu entry, the icon and the ".tvn" file type; beside it, in lib/tolvarin, the
# browser plug-in of the internet window. CPack makes two Debian packages of it: "tolvarin",
# whose dependencies are the libraries the program links and the "run" lines of packages.txt,
# and "tolvarin-browser" with the plug-in, which pulls in Qt WebEngine. The program runs without
# the plug-in (the internet window's browser is then greyed), so "tolvarin" only recommends it.
include(GNUInstallDirs)

install(TARGETS tolvarin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
install(DIRECTORY ${CMAKE_BINARY_DIR}/share/tolvarin/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tolvarin
        COMPONENT program)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/tolvarin.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT program)
install(FILES ${PROJECT_SOURCE_DIR}/src/resources/icons/tolvarin.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT program)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/tolvarin-mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME tolvarin.xml
        COMPONENT program)
# The program looks for the plug-in in ../lib/tolvarin from its own folder, whatever the
# platform's library folder is called.
set(components program)
if(TARGET tolvarin-browser)
  install(TARGETS tolvarin-browser LIBRARY DESTINATION lib/tolvarin COMPONENT browser)
  list(APPEND components browser)
endif()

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
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL ${components})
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
set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME tolvarin)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS "${run_depends}")
# CPack puts the summary above each package's own description.
set(CPACK_COMPONENT_PROGRAM_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
if(TARGET tolvarin-browser)
  set(CPACK_DEBIAN_PROGRAM_PACKAGE_RECOMMENDS tolvarin-browser)
  set(CPACK_DEBIAN_BROWSER_PACKAGE_NAME tolvarin-browser)
  set(CPACK_DEBIAN_BROWSER_PACKAGE_DEPENDS "tolvarin (= ${PROJECT_VERSION})")
  string(CONCAT CPACK_COMPONENT_BROWSER_DESCRIPTION
         "Der Browser des Internet-Fensters von Tolvarin zeigt Suchdienste und Homepages an; er "
         "bringt Qt WebEngine mit. Ohne ihn läuft Tolvarin, nur der Browser ist dann gesperrt.")
endif()
set(CPACK_STRIP_FILES ON)
include(CPack)
