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

# Precompiled headers, off by default: with the tests compiled in unity
# batches they save no processor time (the tests build took as long with
# them, the AddressSanitizer build as long), every source that uses one
# waits until it is made, and with ccache they cost its hits across
# checkouts (a precompiled header holds the paths of its build). For builds
# without unity batches (CMAKE_UNITY_BUILD=OFF), where they pay.
option(SOSTAV_PRECOMPILE_HEADERS "Precompile GoogleTest's and Qt's headers" OFF)

# ccache caches sources that use a precompiled header only with these
# allowances (ccache's manual, "Precompiled headers").
if(SOSTAV_PRECOMPILE_HEADERS AND SOSTAV_COMPILER_CACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros
                                  ${CMAKE_CXX_COMPILER_LAUNCHER})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-fpch-preprocess)
  endif()
endif()
