# kxua_check_headers(LINK <targets...> HEADERS <files...>)
# Every header compiles on its own: each gets a translation unit that includes it
# alone (twice, so a missing include guard shows too), built with everything else.
# The headers are paths relative to the source root, as the code includes them.
function(kxua_check_headers)
  cmake_parse_arguments(CHECK "" "" "LINK;HEADERS" ${ARGN})
  set(sources)
  foreach(header IN LISTS CHECK_HEADERS)
    string(MAKE_C_IDENTIFIER ${header} name)
    set(source ${CMAKE_BINARY_DIR}/header_check/${name}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n#include \"${header}\"\n" @ONLY)
    list(APPEND sources ${source})
  endforeach()
  add_library(kxua_header_check OBJECT ${sources})
  target_link_libraries(kxua_header_check PRIVATE ${CHECK_LINK})
  # Only whether they compile matters: no time is spent optimizing.
  target_compile_options(kxua_header_check PRIVATE -O0)
endfunction()
