# nlohmann/json, the header-only JSON library of Debian's nlohmann-json3-dev,
# as the target sostav::json. A cross build finds no package of the host, so
# it takes the headers alone, through a folder of their own in the build:
# the host's /usr/include must not come before MinGW's headers.
if(CMAKE_CROSSCOMPILING)
  find_path(SOSTAV_NLOHMANN_JSON_DIR nlohmann/json.hpp PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
            REQUIRED)
  set(json_include ${CMAKE_BINARY_DIR}/json-include)
  file(MAKE_DIRECTORY ${json_include})
  file(CREATE_LINK ${SOSTAV_NLOHMANN_JSON_DIR}/nlohmann ${json_include}/nlohmann SYMBOLIC)
  add_library(sostav_json INTERFACE)
  target_include_directories(sostav_json SYSTEM INTERFACE ${json_include})
else()
  find_package(nlohmann_json 3.11 REQUIRED)
  add_library(sostav_json INTERFACE)
  target_link_libraries(sostav_json INTERFACE nlohmann_json::nlohmann_json)
endif()
add_library(sostav::json ALIAS sostav_json)
