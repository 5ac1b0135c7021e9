# Levels are drawn as text pictures and made into level files by
# nonogram-make at build time.

# kad_level(LIST PICTURE OUTPUT) makes the level OUTPUT from the text picture
# PICTURE and appends OUTPUT to the list variable LIST. A bigger picture gets
# more bonus cells: 1 up to 5 rows, 2 up to 10 rows, 3 beyond.
function(kad_level list picture output)
  # The bonus count depends on the picture's height, so a redrawn picture
  # configures again.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${picture})
  file(STRINGS ${picture} rows REGEX "[#.]")
  list(LENGTH rows row_count)
  if(row_count LESS_EQUAL 5)
    set(bonuses 1)
  elseif(row_count LESS_EQUAL 10)
    set(bonuses 2)
  else()
    set(bonuses 3)
  endif()
  get_filename_component(folder ${output} DIRECTORY)
  file(RELATIVE_PATH shown ${KAD_RESOURCES_DIR} ${output})
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND nonogram-make --bonuses ${bonuses} --output ${output} ${picture}
    DEPENDS nonogram-make ${picture}
    COMMENT "Making the level ${shown}"
    VERBATIM)
  set(${list} ${${list}} ${output} PARENT_SCOPE)
endfunction()
