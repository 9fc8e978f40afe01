# cmake -P scripts/lib/forget-moved-builds.cmake
#
# A build tree records the folder it was configured in, and CMake refuses
# it once the clone has been moved or copied ("The current CMakeCache.txt
# directory ... is different"). Each tree in build/ that CMake's own cache
# says was configured elsewhere is removed, with a line saying so, and the
# command that ran this builds it afresh.
file(REAL_PATH ${CMAKE_SCRIPT_MODE_FILE} script)
cmake_path(GET script PARENT_PATH here)
file(REAL_PATH ${here}/../.. root)
file(GLOB caches ${root}/build/*/CMakeCache.txt)
foreach(cache IN LISTS caches)
  cmake_path(GET cache PARENT_PATH tree)
  unset(made_CMAKE_CACHEFILE_DIR)
  load_cache(${tree} READ_WITH_PREFIX made_ CMAKE_CACHEFILE_DIR)
  set(made_in "${made_CMAKE_CACHEFILE_DIR}")
  if(made_in)
    file(REAL_PATH ${made_in} made_in)
  endif()
  if(NOT made_in STREQUAL tree)
    file(RELATIVE_PATH shown ${root} ${tree})
    if(NOT made_in)
      set(made_in "a folder it does not name")
    endif()
    message(NOTICE "${shown} was configured in ${made_in}, not here: removing it, to build it afresh")
    file(REMOVE_RECURSE ${tree})
  endif()
endforeach()
