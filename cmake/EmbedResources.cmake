# Builds files into the program as byte arrays, so that it needs no file
# beside it for them.
#
#   pn_embed_resources(<target> BASE_DIR <folder> FILES <file> ...)
#
# adds a generated embedded_resources.cpp to <target> that defines
# assets::embedded::all(): for every file its name without folder and
# extension, its file name and its bytes. FILES are relative to BASE_DIR.
# Configuring fails, naming the files, when any of them is missing. Run as a
# script (cmake -P) this file writes the generated source itself.

if(CMAKE_SCRIPT_MODE_FILE)
  string(REPLACE "|" ";" files "${FILES}")
  set(arrays "")
  set(rows "")
  set(index 0)
  foreach(relative IN LISTS files)
    file(READ "${BASE_DIR}/${relative}" hex HEX)
    if(hex STREQUAL "")
      message(FATAL_ERROR "Resource file ${BASE_DIR}/${relative} is empty")
    endif()
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," hex "${hex}")
    string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" hex "${hex}")
    get_filename_component(name "${relative}" NAME_WE)
    get_filename_component(file_name "${relative}" NAME)
    string(APPEND arrays "const std::uint8_t data${index}[] = {\n${hex}};\n\n")
    string(APPEND rows "    {\"${name}\", \"${file_name}\", data${index}},\n")
    math(EXPR index "${index} + 1")
  endforeach()
  file(WRITE "${OUTPUT}"
    "// Generated from the resource files at build time; do not edit.\n"
    "#include \"assets/embedded_resources.h\"\n\n"
    "namespace assets::embedded {\nnamespace {\n\n"
    "${arrays}"
    "const Resource table[] = {\n${rows}};\n\n"
    "}  // namespace\n\n"
    "std::span<const Resource> all() { return table; }\n\n"
    "}  // namespace assets::embedded\n")
  return()
endif()

set(_pn_embed_script ${CMAKE_CURRENT_LIST_FILE})

function(pn_embed_resources target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "BASE_DIR" "FILES")
  set(paths "")
  set(missing "")
  foreach(relative IN LISTS arg_FILES)
    if(relative MATCHES "\\|")
      message(FATAL_ERROR "Resource file name ${relative} contains '|'")
    endif()
    if(NOT EXISTS "${arg_BASE_DIR}/${relative}")
      list(APPEND missing "${relative}")
    endif()
    list(APPEND paths "${arg_BASE_DIR}/${relative}")
  endforeach()
  if(missing)
    list(JOIN missing "\n  " missing_text)
    message(FATAL_ERROR
      "These files must be built into the program but are missing from ${arg_BASE_DIR}:\n"
      "  ${missing_text}\n"
      "Generate the artwork there, or point PN_RESOURCE_DIR at a folder that holds it.")
  endif()
  set(output ${CMAKE_CURRENT_BINARY_DIR}/embedded_resources.cpp)
  list(JOIN arg_FILES "|" joined)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${output} -DBASE_DIR=${arg_BASE_DIR} -DFILES=${joined} -P ${_pn_embed_script}
    DEPENDS ${paths} ${_pn_embed_script}
    COMMENT "Building the resource files into the program"
    VERBATIM)
  target_sources(${target} PRIVATE ${output})
endfunction()
