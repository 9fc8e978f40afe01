# cmake -P scripts/lib/forget-stale-trees.cmake
#
# build/ is the commands' own. A tree there that its preset would not make
# as it stands is removed, with one line saying why, and the command that
# ran this builds it afresh: CMake would refuse it, in words that do not say
# what to do. Such a tree was configured in another folder (the clone was
# moved or copied), from another source folder, or by a generator that no
# preset names (a tree an older checkout left).
cmake_minimum_required(VERSION 3.25)
file(REAL_PATH ${CMAKE_SCRIPT_MODE_FILE} script)
cmake_path(GET script PARENT_PATH here)
file(REAL_PATH ${here}/../.. root)

file(READ ${root}/CMakePresets.json presets)
string(JSON last LENGTH "${presets}" configurePresets)
math(EXPR last "${last} - 1")
set(generators)
foreach(preset RANGE ${last})
  string(JSON generator ERROR_VARIABLE none GET "${presets}" configurePresets ${preset} generator)
  if(NOT none)
    list(APPEND generators "${generator}")
  endif()
endforeach()

file(GLOB caches ${root}/build/*/CMakeCache.txt)
foreach(cache IN LISTS caches)
  cmake_path(GET cache PARENT_PATH tree)
  file(RELATIVE_PATH shown ${root} ${tree})
  set(entries CMAKE_CACHEFILE_DIR CMAKE_HOME_DIRECTORY CMAKE_GENERATOR)
  foreach(entry IN LISTS entries)
    unset(made_${entry})
  endforeach()
  load_cache(${tree} READ_WITH_PREFIX made_ ${entries})
  foreach(entry IN LISTS entries)
    if(NOT made_${entry})
      set(made_${entry} "(not recorded)")
    elseif(entry MATCHES "DIR")
      file(REAL_PATH "${made_${entry}}" made_${entry})
    endif()
  endforeach()
  if(NOT made_CMAKE_CACHEFILE_DIR STREQUAL tree)
    set(why "was configured in ${made_CMAKE_CACHEFILE_DIR}, not here")
  elseif(NOT made_CMAKE_HOME_DIRECTORY STREQUAL root)
    set(why "was made from the sources in ${made_CMAKE_HOME_DIRECTORY}, not this clone's")
  elseif(NOT made_CMAKE_GENERATOR IN_LIST generators)
    set(why "was made by ${made_CMAKE_GENERATOR}, which no preset names")
  else()
    continue()
  endif()
  message(NOTICE "${shown} ${why}: removing it, to build it afresh")
  file(REMOVE_RECURSE ${tree})
endforeach()
