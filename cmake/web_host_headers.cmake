# Header-only libraries of the web build, taken from the Debian packages the desktop build uses.
# Their folders are linked one by one into the build, so that the host's own C library headers in
# /usr/include never shadow Emscripten's.
set(qs_host_headers "${CMAKE_BINARY_DIR}/host_headers")
file(MAKE_DIRECTORY "${qs_host_headers}")
foreach(header_path IN ITEMS glm nlohmann)
  get_filename_component(header_name "${header_path}" NAME)
  if(NOT EXISTS "/usr/include/${header_path}")
    message(FATAL_ERROR "web build: /usr/include/${header_path} is missing (scripts/setup.sh installs it)")
  endif()
  file(CREATE_LINK "/usr/include/${header_path}" "${qs_host_headers}/${header_name}" SYMBOLIC)
endforeach()

add_library(qs_host_headers INTERFACE)
target_include_directories(qs_host_headers SYSTEM INTERFACE "${qs_host_headers}")
add_library(glm::glm ALIAS qs_host_headers)
add_library(nlohmann_json::nlohmann_json ALIAS qs_host_headers)
