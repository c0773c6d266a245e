# Every Qt-using target links the same Qt modules and so shares one precompiled header.
add_library(tv_qt INTERFACE)
target_link_libraries(tv_qt INTERFACE Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport Qt6::Svg
                      Qt6::TextToSpeech Qt6::Network)
add_library(tv_pch OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
target_link_libraries(tv_pch PUBLIC tv_qt)
target_precompile_headers(tv_pch PRIVATE <QtCore> <QtGui> <QtWidgets> <memory> <vector> <string>
                          <functional> <optional>)

# tolvarin_library(NAME [QT] [USES folder...] [EXCLUDE regex])
#
# One static library per folder of src/, holding every source below that folder. The library is
# called tv_NAME; USES names the folders above it that it includes; EXCLUDE leaves out the
# sources of a sub-folder that builds something of its own (a plug-in).
function(tolvarin_library name)
  cmake_parse_arguments(ARG "QT" "EXCLUDE" "USES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  add_library(tv_${name} STATIC ${sources})
  target_include_directories(tv_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  foreach(use IN LISTS ARG_USES)
    target_link_libraries(tv_${name} PUBLIC tv_${use})
  endforeach()
  if(ARG_QT)
    target_link_libraries(tv_${name} PUBLIC tv_qt)
    target_precompile_headers(tv_${name} REUSE_FROM tv_pch)
  endif()
endfunction()

# tolvarin_tests(FOLDER USES library...): one test program for the tests of a folder.
function(tolvarin_tests folder)
  cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(target test_${folder})
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE tv_testsupport ${ARG_USES} GTest::gtest GTest::gmock)
  target_precompile_headers(${target} REUSE_FROM tv_pch)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # The program folder of a test is filled from the shipped files, as the program's own is.
  add_dependencies(${target} tolvarin_shipped)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
                       PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
endfunction()
