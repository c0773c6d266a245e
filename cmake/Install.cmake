# What an installation holds: the program, the files it fills a new program folder from (in
# share/tolvarin beside bin, where the program looks for them), and what the desktop needs to
# offer it: a menu entry, the icon, the ".tvn" file type and the manual page; beside it, in
# lib/tolvarin, the scanner helper and, in lib/tolvarin/plugins, the browser plug-in of the
# internet window. CPack makes two Debian packages of it: "tolvarin", whose dependencies are the
# libraries the program links and the "run" lines of packages.txt, and "tolvarin-browser" with
# the plug-in, which pulls in Qt WebEngine. The program runs without the plug-in (the internet
# window's browser is then greyed), so "tolvarin" only recommends it.
include(GNUInstallDirs)

install(TARGETS tolvarin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
# The scanner helper, which the program looks for in ../lib/tolvarin from its own folder.
install(TARGETS tolvarin-scan RUNTIME DESTINATION lib/tolvarin COMPONENT program)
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
# The program looks for the plug-in in ../lib/tolvarin/plugins from its own folder, whatever
# the platform's library folder is called. A folder below lib/tolvarin also tells the package
# that this is no library of the system's: it calls no ldconfig for it.
set(components program)
if(TARGET tolvarin-browser)
  install(TARGETS tolvarin-browser LIBRARY DESTINATION lib/tolvarin/plugins COMPONENT browser)
  list(APPEND components browser)
endif()

# Each package's copyright and changelog, and the manual page, with the program's version and
# compressed as Debian wants them: at the highest level and without a time stamp, so that a
# rebuild gives the same bytes.
set(packaging_out ${CMAKE_BINARY_DIR}/packaging)
set(compressed)
foreach(source changelog tolvarin.1)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/${source} ${packaging_out}/${source} @ONLY)
  add_custom_command(OUTPUT ${packaging_out}/${source}.gz
                     COMMAND gzip -9 -n -c ${packaging_out}/${source} > ${packaging_out}/${source}.gz
                     DEPENDS ${packaging_out}/${source} VERBATIM)
  list(APPEND compressed ${packaging_out}/${source}.gz)
endforeach()
add_custom_target(packaging_files ALL DEPENDS ${compressed})
install(FILES ${packaging_out}/tolvarin.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
        COMPONENT program)
foreach(component IN LISTS components)
  set(package tolvarin)
  if(component STREQUAL browser)
    set(package tolvarin-browser)
  endif()
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${packaging_out}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component})
endforeach()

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
# Each package's description: its first line is the synopsis, the others are the long text,
# in lines that Debian's 80 columns hold.
string(CONCAT CPACK_COMPONENT_PROGRAM_DESCRIPTION
       "Adressverwaltung mit eigenen Masken über dBASE-Dateien\n"
       "Tolvarin verwaltet Adressen in gemeinsam nutzbaren dBASE-Dateien, mit selbst\n"
       "gestalteten Masken, Suche, Dubletten, Notizen, Etiketten, Briefen,\n"
       "Serienbriefen, Import und Export.")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME tolvarin)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS "${run_depends}")
if(TARGET tolvarin-browser)
  set(CPACK_DEBIAN_PROGRAM_PACKAGE_RECOMMENDS tolvarin-browser)
  set(CPACK_DEBIAN_BROWSER_PACKAGE_NAME tolvarin-browser)
  set(CPACK_DEBIAN_BROWSER_PACKAGE_DEPENDS "tolvarin (= ${PROJECT_VERSION})")
  string(CONCAT CPACK_COMPONENT_BROWSER_DESCRIPTION
         "Browser des Internet-Fensters von Tolvarin\n"
         "Der Browser des Internet-Fensters von Tolvarin zeigt Suchdienste und\n"
         "Homepages an; er bringt Qt WebEngine mit. Ohne ihn läuft Tolvarin, nur der\n"
         "Browser ist dann gesperrt.")
endif()
set(CPACK_STRIP_FILES ON)
include(CPack)
