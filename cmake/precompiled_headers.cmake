# Precompiled headers: GoogleTest's and Qt Widgets' headers are the most of
# what each test and window source compiles, parsed once per target instead
# of once per source. Found by walking the targets of our folders, so that a
# new test program gets them without a line of its own.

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

# Gives every executable and library made in `dir` and below (our folders
# only) the precompiled headers of what it links.
function(sostav_precompile_headers dir)
  get_directory_property(targets DIRECTORY ${dir} BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY)$")
      continue()
    endif()
    _sostav_precompiled_headers_of(${target} headers)
    if(headers)
      target_precompile_headers(${target} PRIVATE ${headers})
    endif()
  endforeach()
  get_directory_property(subdirectories DIRECTORY ${dir} SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    cmake_path(IS_PREFIX PROJECT_SOURCE_DIR ${subdirectory} ours)
    if(ours)
      sostav_precompile_headers(${subdirectory})
    endif()
  endforeach()
endfunction()
