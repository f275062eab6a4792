# cmake -DPACKAGES=<folder> -P serve_levels.cmake: the levels that the game fetches from the asset
# host (3 to 20) are also placed where the default asset host, the packages folder itself, serves
# them: <folder>/quorvels/assets/quorvel<N>.pack, a link to the packed file beside it. So the game
# and the play tests run without a network. A level no longer packed loses its link.
if(NOT PACKAGES)
  message(FATAL_ERROR "serve_levels: PACKAGES is required")
endif()
set(served ${PACKAGES}/quorvels/assets)
file(MAKE_DIRECTORY ${served})
foreach(n RANGE 3 20)
  set(link ${served}/quorvel${n}.pack)
  if(EXISTS ${PACKAGES}/quorvel${n}.pack)
    file(REMOVE ${link})
    file(CREATE_LINK ../../quorvel${n}.pack ${link} SYMBOLIC)
  elseif(IS_SYMLINK ${link})
    file(REMOVE ${link})
  endif()
endforeach()
