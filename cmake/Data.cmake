# The files the program ships: everything under data/ and the start-up picture rendered from its
# drawing. They are laid out in share/tolvarin beside the bin folder, where the program fills a
# new program folder from (and where an installation puts them).
set(TOLVARIN_DATA_DIR ${CMAKE_BINARY_DIR}/share/tolvarin)

file(GLOB_RECURSE data_files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/data
     ${PROJECT_SOURCE_DIR}/data/*)
set(data_outputs)
foreach(file IN LISTS data_files)
  add_custom_command(
    OUTPUT ${TOLVARIN_DATA_DIR}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PROJECT_SOURCE_DIR}/data/${file}
            ${TOLVARIN_DATA_DIR}/${file}
    DEPENDS ${PROJECT_SOURCE_DIR}/data/${file}
    COMMENT "Shipping ${file}"
    VERBATIM)
  list(APPEND data_outputs ${TOLVARIN_DATA_DIR}/${file})
endforeach()

# The splash and about picture keeps its historic name; its content is a PNG.
set(startbild ${PROJECT_SOURCE_DIR}/src/resources/pictures/startbild.svg)
add_custom_command(
  OUTPUT ${TOLVARIN_DATA_DIR}/TOLVDAT.LOG
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TOLVARIN_DATA_DIR}
  COMMAND render-picture ${startbild} ${TOLVARIN_DATA_DIR}/TOLVDAT.LOG
  DEPENDS render-picture ${startbild}
  COMMENT "Rendering the start-up picture"
  VERBATIM)
list(APPEND data_outputs ${TOLVARIN_DATA_DIR}/TOLVDAT.LOG)

add_custom_target(tolvarin_data ALL DEPENDS ${data_outputs})

# Everything a new program folder is filled from: the data above, the sample file, the label
# types, the sounds and the tiles. The program and every test program are built after it, so that
# building one of them alone never starts a program folder without the sample file (the first
# start would ask for a file with the Open dialog instead of opening it).
add_custom_target(tolvarin_shipped)
add_dependencies(tolvarin_shipped tolvarin_data sample labeltypes sounds tiles)
add_dependencies(tolvarin tolvarin_shipped)

