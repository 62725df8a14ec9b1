# Every target compiles its sources in batches (CMake's unity builds) unless
# CMAKE_UNITY_BUILD is set: most of a source's time goes to the headers it
# includes (Qt's, GoogleTest's, the standard library's templates), which a
# batch reads and instantiates once. The files of one batch share their top
# level, anonymous namespaces included, so the names there differ between
# the files of one target.
if(NOT DEFINED CMAKE_UNITY_BUILD)
  set(CMAKE_UNITY_BUILD ON)
endif()
