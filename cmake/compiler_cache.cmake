# ccache, where it is installed and no compiler launcher is chosen already:
# a speed-up for builds made again, never a requirement. No absolute path of
# the checkout goes into a compile definition, so that another checkout hits
# the same cache entries.
if(NOT DEFINED CMAKE_CXX_COMPILER_LAUNCHER AND NOT DEFINED ENV{CMAKE_CXX_COMPILER_LAUNCHER})
  find_program(SOSTAV_CCACHE ccache)
  if(SOSTAV_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${SOSTAV_CCACHE})
  endif()
endif()
# ccache caches sources that use a precompiled header only with these
# allowances (ccache's manual, "Precompiled headers").
if(SOSTAV_PRECOMPILE_HEADERS AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache$")
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros
                                  ${CMAKE_CXX_COMPILER_LAUNCHER})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-fpch-preprocess)
  endif()
endif()
