# Each top folder is one library. Its headers are reachable as <folder>/... only by targets that
# link it, because its include root is a private staging folder that holds nothing but a link to
# it. An include against the allowed direction therefore fails to compile.
set(QUORVELS_STAGE ${CMAKE_BINARY_DIR}/include-roots)

function(quorvels_include_root target folder scope)
  set(root ${QUORVELS_STAGE}/${target})
  file(MAKE_DIRECTORY ${root})
  get_filename_component(leaf ${folder} NAME)
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${leaf} SYMBOLIC)
  target_include_directories(${target} ${scope} ${root})
endfunction()

set(QUORVELS_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion -Werror)

# quorvels_module(NAME FOLDER folder SOURCES ... DEPS ...)
function(quorvels_module name)
  cmake_parse_arguments(M "" "FOLDER" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  if(M_SOURCES)
    add_library(${name} STATIC ${M_SOURCES})
    target_link_libraries(${name} PUBLIC ${M_DEPS} PRIVATE ${M_PRIVATE_DEPS})
    target_compile_options(${name} PRIVATE ${QUORVELS_WARNINGS})
    set(scope PUBLIC)
  else()
    add_library(${name} INTERFACE)  # headers only, so far
    target_link_libraries(${name} INTERFACE ${M_DEPS})
    set(scope INTERFACE)
  endif()
  quorvels_include_root(${name} ${M_FOLDER} ${scope})
endfunction()

function(quorvels_warnings target)
  target_compile_options(${target} PRIVATE ${QUORVELS_WARNINGS})
endfunction()
