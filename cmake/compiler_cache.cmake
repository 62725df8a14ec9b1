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
# CCACHE_DISABLE in the environment: ccache only runs the compiler.
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache$" AND NOT "$ENV{CCACHE_DISABLE}")
  set(SOSTAV_COMPILER_CACHE ON)
else()
  set(SOSTAV_COMPILER_CACHE OFF)
endif()

# Precompiled headers save more than ccache where there is no cache; with
# ccache they cost its hits across checkouts (a precompiled header holds the
# paths of its build), so they are off there by default.
if(SOSTAV_COMPILER_CACHE)
  option(SOSTAV_PRECOMPILE_HEADERS "Precompile GoogleTest's and Qt's headers" OFF)
else()
  option(SOSTAV_PRECOMPILE_HEADERS "Precompile GoogleTest's and Qt's headers" ON)
endif()

# ccache caches sources that use a precompiled header only with these
# allowances (ccache's manual, "Precompiled headers").
if(SOSTAV_PRECOMPILE_HEADERS AND SOSTAV_COMPILER_CACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros
                                  ${CMAKE_CXX_COMPILER_LAUNCHER})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-fpch-preprocess)
  endif()
endif()
