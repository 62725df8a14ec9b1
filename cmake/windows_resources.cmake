# What makes a Windows program look like one: its icon (made from the SVG of
# packaging/ at build time), its version resource with the application's name,
# and its application manifest (DPI aware, common controls 6, asInvoker).
#   sostav_windows_resources(TARGET DESCRIPTION "what the program is")
# The icon is resource 1 (the first group: Explorer's and the window's icon).
enable_language(RC)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(ICOTOOL icotool REQUIRED)

set(SOSTAV_WINDOWS_TEMPLATES ${CMAKE_CURRENT_LIST_DIR}/windows)
set(SOSTAV_WINDOWS_ICON ${CMAKE_BINARY_DIR}/windows-icon/${SOSTAV_APP_ID}.ico)

# The icon: the drawing in the sizes Windows asks for; the largest is kept as
# PNG inside the .ico (as Windows' own 256-pixel icons are), the others as bitmaps.
set(icon_svg ${PROJECT_SOURCE_DIR}/packaging/${SOSTAV_APP_ID}.svg)
set(icon_dir ${CMAKE_BINARY_DIR}/windows-icon)
set(icon_commands)
set(icon_bitmaps)
foreach(size IN ITEMS 16 20 24 32 40 48 64 128 256)
  set(png ${icon_dir}/${size}.png)
  list(APPEND icon_commands COMMAND ${RSVG_CONVERT} --width=${size} --height=${size} --output=${png} ${icon_svg})
  if(size EQUAL 256)
    set(icon_raw --raw=${png})
  else()
    list(APPEND icon_bitmaps ${png})
  endif()
endforeach()
add_custom_command(
  OUTPUT ${SOSTAV_WINDOWS_ICON}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}
  ${icon_commands}
  COMMAND ${ICOTOOL} --create --output=${SOSTAV_WINDOWS_ICON} ${icon_bitmaps} ${icon_raw}
  DEPENDS ${icon_svg}
  COMMENT "Making the Windows icon from ${SOSTAV_APP_ID}.svg"
  VERBATIM)
add_custom_target(sostav_windows_icon DEPENDS ${SOSTAV_WINDOWS_ICON})

# The texts every program shares: its name and who makes it (as packaging/copyright says).
set(SOSTAV_PRODUCT_NAME "Программа составления слов")
set(SOSTAV_COMPANY_NAME "The sostav developers")
set(SOSTAV_COPYRIGHT "© 2026 The sostav developers")

function(sostav_windows_resources target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "DESCRIPTION" "")
  if(NOT arg_DESCRIPTION)
    message(FATAL_ERROR "sostav_windows_resources(${target}): DESCRIPTION is missing")
  endif()
  set(SOSTAV_RES_DESCRIPTION ${arg_DESCRIPTION})
  set(SOSTAV_RES_INTERNAL_NAME ${target})
  set(SOSTAV_RES_FILE_NAME ${target}.exe)
  set(SOSTAV_RES_PRODUCT ${SOSTAV_PRODUCT_NAME})
  set(SOSTAV_RES_COMPANY ${SOSTAV_COMPANY_NAME})
  set(SOSTAV_RES_COPYRIGHT ${SOSTAV_COPYRIGHT})
  set(SOSTAV_RES_ICON ${SOSTAV_WINDOWS_ICON})
  set(SOSTAV_RES_VERSION_COMMAS "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0")
  set(SOSTAV_RES_VERSION_DOTS "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0")
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}-resources)
  set(SOSTAV_RES_MANIFEST ${dir}/${target}.manifest)
  configure_file(${SOSTAV_WINDOWS_TEMPLATES}/manifest.xml.in ${SOSTAV_RES_MANIFEST} @ONLY)
  configure_file(${SOSTAV_WINDOWS_TEMPLATES}/resources.rc.in ${dir}/${target}.rc @ONLY)
  target_sources(${target} PRIVATE ${dir}/${target}.rc)
  # windres reads the icon and the manifest itself: a change of either builds the resource again.
  set_source_files_properties(${dir}/${target}.rc TARGET_DIRECTORY ${target} PROPERTIES OBJECT_DEPENDS
                              "${SOSTAV_WINDOWS_ICON};${SOSTAV_RES_MANIFEST}")
  add_dependencies(${target} sostav_windows_icon)
endfunction()
