# Where the presets of CMakePresets.json put their trees and packages, for
# the checks, which hand those paths to what they run: the presets stay the
# one place a build folder is named. Only what the presets use is read: a
# configure preset's binaryDir, or the first it inherits from, and a package
# preset's packageDirectory, with ${sourceDir} and ${presetName} in them.
file(READ ${PROJECT_SOURCE_DIR}/CMakePresets.json listdemo_presets)

# The index of the preset NAME in the array KIND, into `variable`.
function(listdemo_preset_index kind name variable)
  string(JSON count LENGTH "${listdemo_presets}" ${kind})
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON this GET "${listdemo_presets}" ${kind} ${i} name)
    if(this STREQUAL name)
      set(${variable} ${i} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "CMakePresets.json has no ${kind} entry named '${name}'")
endfunction()

function(listdemo_expand_preset_macros text preset variable)
  string(REPLACE "\${sourceDir}" "${PROJECT_SOURCE_DIR}" text "${text}")
  string(REPLACE "\${presetName}" "${preset}" text "${text}")
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()

# preset_binary_dir(PRESET variable): the tree the configure preset makes.
function(preset_binary_dir preset variable)
  set(name ${preset})
  while(TRUE)
    listdemo_preset_index(configurePresets ${name} i)
    string(JSON dir ERROR_VARIABLE none GET "${listdemo_presets}"
      configurePresets ${i} binaryDir)
    if(NOT none)
      listdemo_expand_preset_macros("${dir}" ${preset} dir)
      set(${variable} "${dir}" PARENT_SCOPE)
      return()
    endif()
    string(JSON type ERROR_VARIABLE orphan TYPE "${listdemo_presets}"
      configurePresets ${i} inherits)
    if(orphan)
      message(FATAL_ERROR "The configure preset '${preset}' names no binaryDir")
    elseif(type STREQUAL "ARRAY")
      string(JSON name GET "${listdemo_presets}" configurePresets ${i} inherits 0)
    else()
      string(JSON name GET "${listdemo_presets}" configurePresets ${i} inherits)
    endif()
  endwhile()
endfunction()

# preset_package_dir(PRESET variable): where the package preset puts what
# cpack makes.
function(preset_package_dir preset variable)
  listdemo_preset_index(packagePresets ${preset} i)
  string(JSON dir GET "${listdemo_presets}" packagePresets ${i} packageDirectory)
  listdemo_expand_preset_macros("${dir}" ${preset} dir)
  set(${variable} "${dir}" PARENT_SCOPE)
endfunction()
