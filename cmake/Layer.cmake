# publish_layer(TARGET): TARGET's include path is its own folder and nothing else.
#
# The folder is reached through a link in the build tree, <build>/layers/TARGET/NAME, where
# NAME is the folder as the includes write it ("game" for src/game, "engine/core" for
# engine/core). Another library sees these headers only by linking TARGET, so the link
# lists are the layer picture and an include across a missing arrow fails to compile.
# A library's own files find each other through the same link, or beside the including file.
function(publish_layer target)
  file(RELATIVE_PATH name "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  string(REGEX REPLACE "^src/" "" name "${name}")
  set(root "${PROJECT_BINARY_DIR}/layers/${target}")
  get_filename_component(parent "${root}/${name}" DIRECTORY)
  file(MAKE_DIRECTORY "${parent}")
  file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${root}/${name}" SYMBOLIC)
  target_include_directories(${target} PUBLIC "${root}")
endfunction()
