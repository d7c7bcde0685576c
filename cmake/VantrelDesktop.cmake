# The shipped sample document and what `cmake --install` puts in place: the program, its data
# folder (resources/ and samples/), the desktop entry, the file types and the icons.
include(GNUInstallDirs)

# The sample schedule document, made from the sample Project XML file by the program's own
# importer and package, so it always has the format this program writes. The tool runs in a fresh
# home of the build folder's own, so the build reads and writes none of the user's settings and no
# template an earlier build left there shapes the sample; leaks are the convert tool's test's
# business, not the build's.
set(VANTREL_SAMPLE_VRL ${CMAKE_BINARY_DIR}/samples/office-move.vrl)
set(sample_home ${CMAKE_BINARY_DIR}/samples/home)
file(GLOB_RECURSE sample_resources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/*)
add_custom_command(
  OUTPUT ${VANTREL_SAMPLE_VRL}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${sample_home}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${sample_home}
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=VANTREL_CIPHER_PASSPHRASE
          HOME=${sample_home} XDG_CONFIG_HOME=${sample_home}/config XDG_DATA_HOME=${sample_home}/data
          XDG_CACHE_HOME=${sample_home}/cache XDG_STATE_HOME=${sample_home}/state
          VANTREL_DATA_DIR=${CMAKE_SOURCE_DIR} VANTREL_DEBUG_LOG=0 ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:vantrel-vrl-convert> ${CMAKE_SOURCE_DIR}/samples/office-move.xml ${VANTREL_SAMPLE_VRL}
  DEPENDS vantrel-vrl-convert ${CMAKE_SOURCE_DIR}/samples/office-move.xml ${sample_resources}
  COMMENT "Making samples/office-move.vrl"
  VERBATIM)
add_custom_target(vantrel-samples ALL DEPENDS ${VANTREL_SAMPLE_VRL})

set(data_dir ${CMAKE_INSTALL_DATADIR}/vantrel-schedule)
install(TARGETS vantrel-schedule RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/ DESTINATION ${data_dir}/resources)
install(FILES ${CMAKE_SOURCE_DIR}/samples/README.md ${CMAKE_SOURCE_DIR}/samples/office-move.xml ${VANTREL_SAMPLE_VRL}
        DESTINATION ${data_dir}/samples)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/org.vantrel.schedule.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/org.vantrel.schedule.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/desktop/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
