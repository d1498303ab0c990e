# Installs the build into a fresh prefix and checks what lands there.
# -DBUILD_DIR=... -DPREFIX=...
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(f bin/zonewright bin/zonewright-check
          share/applications/zonewright.desktop
          share/icons/hicolor/scalable/apps/zonewright.svg
          share/icons/hicolor/48x48/apps/zonewright.png
          share/icons/hicolor/256x256/apps/zonewright.png
          share/doc/zonewright/LICENSE)
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
file(READ ${PREFIX}/share/applications/zonewright.desktop desktop)
foreach(line "GenericName=MUD world file editor" "Categories=Development;Game;" "Icon=zonewright"
             "Exec=zonewright")
  string(FIND "${desktop}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the desktop entry lacks '${line}'")
  endif()
endforeach()
execute_process(COMMAND ${PREFIX}/bin/zonewright-check --help
                RESULT_VARIABLE result OUTPUT_VARIABLE help)
if(NOT result EQUAL 0 OR NOT help MATCHES "zonewright-check")
  message(FATAL_ERROR "the installed zonewright-check --help failed (${result}): ${help}")
endif()
message(STATUS "installed files are in place")
