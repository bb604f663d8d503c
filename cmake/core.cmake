# The game's core in standard C++, shared by the desktop build (the top CMakeLists.txt) and the
# browser build (src/web): four libraries, one per layer, each on the one below it: the record
# (src/state), the rules (src/game), the screen framework (src/ui) and the screens (src/screens).

cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH TALVERON_SOURCE_ROOT)

# A layer: the library of one folder of src. Its include root is a folder of links made in the
# build tree, holding a link to its own folder and nothing else; a library sees its own folder
# and, through the libraries it links, those of the layers below it, so that a layer that
# included one above it would not compile.
function(talveron_layer library folder)
  set(root ${CMAKE_CURRENT_BINARY_DIR}/layers/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${TALVERON_SOURCE_ROOT}/src/${folder} ${root}/${folder} SYMBOLIC)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${TALVERON_SOURCE_ROOT}/src/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${library} STATIC ${sources})
  target_include_directories(${library} PUBLIC ${root})
endfunction()

talveron_layer(talveron_state state)
talveron_layer(talveron_game game)
target_link_libraries(talveron_game PUBLIC talveron_state)
talveron_layer(talveron_ui ui)
target_link_libraries(talveron_ui PUBLIC talveron_game)
talveron_layer(talveron_screens screens)
target_link_libraries(talveron_screens PUBLIC talveron_ui)
