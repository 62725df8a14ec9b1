# Precompiled headers: GoogleTest's and Qt Widgets' headers are the most of
# what each test and window source compiles. Each set of headers is
# precompiled once per build and reused by every target of its kind: a
# precompiled header costs as much as a large source, and the tests build
# has more than a dozen targets. Found by walking the targets of our folders,
# so that a new test program gets them without a line of its own.

# The headers a target precompiles, by what it links.
function(_sostav_precompiled_headers_of target out)
  get_target_property(libraries ${target} LINK_LIBRARIES)
  set(headers)
  if(libraries MATCHES "GTest::|sostav_gui_testing")
    list(APPEND headers <gtest/gtest.h>)
  endif()
  # Qt only where the window is built on it: the Windows build's window is on the Windows API.
  if(NOT WIN32 AND libraries MATCHES "Qt6::Widgets|Qt6::Test|sostav::platform|sostav::ui|sostav_balda_ui|sostav_gui_testing")
    list(APPEND headers <QApplication> <QLineEdit> <QMainWindow> <QPushButton> <QString>)
  endif()
  if(NOT WIN32 AND libraries MATCHES "Qt6::Test|sostav_gui_testing")
    list(APPEND headers <QTest>)
  endif()
  set(${out} ${headers} PARENT_SCOPE)
endfunction()

# The executables and libraries made in `dir` and below, our folders only.
function(_sostav_compiled_targets dir out)
  set(found)
  get_directory_property(targets DIRECTORY ${dir} BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY)$")
      list(APPEND found ${target})
    endif()
  endforeach()
  get_directory_property(subdirectories DIRECTORY ${dir} SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    cmake_path(IS_PREFIX PROJECT_SOURCE_DIR ${subdirectory} ours)
    if(ours)
      _sostav_compiled_targets(${subdirectory} below)
      list(APPEND found ${below})
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Gives every target of our folders the precompiled headers of what it
# links. A precompiled header is used only where it was made with the same
# options (programs are position-independent executables, libraries are
# not) and with no definition that the using source lacks or that changes
# the headers (UNICODE does); so one target of each kind without definitions
# of its own makes it, the others reuse it, and our own definitions (SOSTAV_)
# touch no header of theirs.
function(sostav_precompile_headers dir)
  _sostav_compiled_targets(${dir} targets)
  set(kinds)
  foreach(target IN LISTS targets)
    _sostav_precompiled_headers_of(${target} headers)
    if(NOT headers)
      continue()
    endif()
    get_target_property(type ${target} TYPE)
    get_target_property(definitions ${target} COMPILE_DEFINITIONS)
    if(NOT definitions)
      set(definitions)
    endif()
    set(foreign ${definitions})
    list(FILTER foreign EXCLUDE REGEX "^SOSTAV_")
    string(MAKE_C_IDENTIFIER "${type} ${headers} ${foreign}" kind)
    list(APPEND kinds ${kind})
    list(APPEND targets_${kind} ${target})
    set(headers_${kind} ${headers})
    if("${definitions}" STREQUAL "${foreign}" AND NOT maker_${kind})
      set(maker_${kind} ${target})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES kinds)
  foreach(kind IN LISTS kinds)
    foreach(target IN LISTS targets_${kind})
      # Says so where a precompiled header goes unused: the build is then slow, not wrong.
      target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-Winvalid-pch>)
      if(NOT maker_${kind} OR target STREQUAL maker_${kind})
        target_precompile_headers(${target} PRIVATE ${headers_${kind}})
      else()
        target_precompile_headers(${target} REUSE_FROM ${maker_${kind}})
      endif()
    endforeach()
  endforeach()
endfunction()
