# Every target compiles its sources in one batch (CMake's unity builds)
# unless CMAKE_UNITY_BUILD or CMAKE_UNITY_BUILD_BATCH_SIZE is set: most of a
# source's time goes to the headers it includes (Qt's, GoogleTest's, the
# standard library's templates), which a batch reads and instantiates once.
# A whole target in one batch costs a sixth less processor time than
# batches of eight, and loses nothing of the build's parallelism that the
# test run's builds side by side need. The files of one target share their
# top level, anonymous namespaces included, so the names there differ
# between the files of one target.
if(NOT DEFINED CMAKE_UNITY_BUILD)
  set(CMAKE_UNITY_BUILD ON)
endif()
if(NOT DEFINED CMAKE_UNITY_BUILD_BATCH_SIZE)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE 0)
endif()
