# Writes OUTPUT: the files of FILES ("|"-separated) as byte arrays, listed by the
# function FUNCTION with their paths relative to BASE (used in error messages) and
# the root class each declares, read here so that finding a frame's layout parses
# none. The build's JSON reader is more lenient than the loader: a layout with a
# mistake is found by the root it names and the loader reports the mistake, with
# its line, when it loads it; a root that names no class is left to the loader.
string(REPLACE "|" ";" files "${FILES}")
set(arrays "")
set(entries "")
set(index 0)

# The root's "class" or "inherits" as a C++ literal: "" when the key is absent, and
# nothing when its value is not a class name.
function(root_name text key out)
  string(JSON type ERROR_VARIABLE missing TYPE "${text}" ${key})
  set(name "")
  if(NOT missing AND type STREQUAL "STRING")
    string(JSON name GET "${text}" ${key})
  endif()
  if(missing)
    set(${out} "\"\"" PARENT_SCOPE)
  elseif(name MATCHES "^[A-Za-z_][A-Za-z0-9_]*$")
    set(${out} "\"${name}\"" PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

foreach(file IN LISTS files)
  file(READ ${file} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  file(RELATIVE_PATH relative ${BASE} ${file})
  file(READ ${file} text)
  root_name("${text}" class class)
  root_name("${text}" inherits inherits)
  if(class STREQUAL "" OR class STREQUAL "\"\"" OR inherits STREQUAL "")
    set(class nullptr)
    set(inherits nullptr)
  endif()
  string(APPEND arrays "const unsigned char kLayout${index}[] = {${bytes}0};\n")
  string(APPEND entries
    "      {\"${relative}\", reinterpret_cast<const char*>(kLayout${index}), sizeof(kLayout${index}) - 1,\n"
    "       ${class}, ${inherits}},\n")
  math(EXPR index "${index} + 1")
endforeach()
set(content "// Generated from the layout files by cmake/embed_layouts.cmake.
#include <vector>

#include \"ui/layout.h\"

namespace {
${arrays}}  // namespace

namespace kxua {

std::vector<ui::LayoutSource> ${FUNCTION}() {
  return {
${entries}  };
}

}  // namespace kxua
")
file(WRITE ${OUTPUT}.tmp "${content}")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
