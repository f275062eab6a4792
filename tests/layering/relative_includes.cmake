# Fails if any source reaches another folder with a relative include ("../x.h"), which would
# get around the include roots.
file(GLOB_RECURSE sources ${ROOT}/app/*.[ch]* ${ROOT}/shell/*.[ch]* ${ROOT}/soundpanel/*.[ch]*
     ${ROOT}/framework/*.[ch]* ${ROOT}/levels/*.[ch]* ${ROOT}/platform/*.[ch]* ${ROOT}/tools/*.[ch]*)
set(bad "")
foreach(source IN LISTS sources)
  file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]\\.\\./")
  if(lines)
    list(APPEND bad "${source}: ${lines}")
  endif()
endforeach()
if(bad)
  message(FATAL_ERROR "relative includes cross folders:\n${bad}")
endif()
