# Run by CPack after the install into its staging folder: Debian keeps the programs of the games section
# in /usr/games, so the .deb moves the executable there. It still finds its content, because games/
# and share/ are siblings just like bin/ and share/.
set(staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
if(EXISTS "${staged}/bin/velmora")
  file(MAKE_DIRECTORY "${staged}/games")
  file(RENAME "${staged}/bin/velmora" "${staged}/games/velmora")
  file(GLOB left "${staged}/bin/*")
  if(NOT left)
    file(REMOVE_RECURSE "${staged}/bin")
  endif()
endif()
