# Pictures are drawn as SVG sources and rasterised at build time: the
# generator content/art/svgart.py applies the shared style sheet, lays out the
# frames of a strip from the source's frame table, and runs rsvg-convert.
find_program(KAD_RSVG_CONVERT rsvg-convert REQUIRED)
# Debian's own interpreter first: a version-manager shim earlier in PATH can
# add seconds to each of the many short runs.
if(NOT DEFINED Python3_EXECUTABLE AND EXISTS /usr/bin/python3)
  set(Python3_EXECUTABLE /usr/bin/python3)
endif()
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(KAD_ART_TOOL ${CMAKE_SOURCE_DIR}/content/art/svgart.py)
set(KAD_ART_STYLE ${CMAKE_SOURCE_DIR}/content/art/style.css)

# kad_svg_art(LIST OUTPUT SOURCE [SIZE WxH] [CROP X,Y,W,H] [SET NAME=VALUE...])
# makes the PNG OUTPUT from SOURCE (relative to the calling folder) and
# appends OUTPUT to the list variable LIST. The PNG is made again when the
# source, the style sheet or the generator changes.
function(kad_svg_art list output source)
  cmake_parse_arguments(ART "" "SIZE;CROP" "SET" ${ARGN})
  set(options "")
  if(ART_SIZE)
    list(APPEND options --size ${ART_SIZE})
  endif()
  if(ART_CROP)
    list(APPEND options --crop ${ART_CROP})
  endif()
  foreach(value IN LISTS ART_SET)
    list(APPEND options --set ${value})
  endforeach()
  get_filename_component(source ${source} ABSOLUTE)
  get_filename_component(folder ${output} DIRECTORY)
  get_filename_component(name ${output} NAME)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${Python3_EXECUTABLE} ${KAD_ART_TOOL} --style ${KAD_ART_STYLE} --rsvg ${KAD_RSVG_CONVERT}
            ${options} ${source} ${output}
    DEPENDS ${source} ${KAD_ART_STYLE} ${KAD_ART_TOOL}
    COMMENT "Drawing ${name}"
    VERBATIM)
  set(${list} ${${list}} ${output} PARENT_SCOPE)
endfunction()
