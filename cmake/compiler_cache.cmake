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
