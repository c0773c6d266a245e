# Compiler cache, linker and warnings shared by every target.

find_program(TOLVARIN_CCACHE ccache)
if(TOLVARIN_CCACHE)
  # The scripts set CCACHE_BASEDIR and CCACHE_NOHASHDIR so that clones share hits.
  set(CMAKE_CXX_COMPILER_LAUNCHER ${TOLVARIN_CCACHE})
endif()

find_program(TOLVARIN_MOLD mold)
if(TOLVARIN_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(TOLVARIN_WERROR)
  add_compile_options(-Werror)
endif()

if(TOLVARIN_SANITIZE)
  add_compile_options(-fsanitize=${TOLVARIN_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${TOLVARIN_SANITIZE})
endif()
