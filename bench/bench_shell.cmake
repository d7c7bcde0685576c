vantrel_bench(bench_shell vantrel::shell)
target_compile_definitions(bench_shell PRIVATE VANTREL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
# The launch benchmarks start the program itself on a generated document, under an X server.
set(vantrel_schedule_generator ${CMAKE_SOURCE_DIR}/tests/document/support/ScheduleGenerator.cpp)
if(TARGET vantrel-schedule AND EXISTS ${vantrel_schedule_generator} AND VANTREL_GTK)
  pkg_check_modules(BENCH_SHELL_X11 REQUIRED IMPORTED_TARGET x11 xtst)
  target_sources(bench_shell PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/ShellLaunch.cpp ${vantrel_schedule_generator})
  target_include_directories(bench_shell PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/tests/document)
  target_link_libraries(bench_shell PRIVATE vantrel::package vantrel::exchange PkgConfig::BENCH_SHELL_X11)
  target_compile_definitions(bench_shell PRIVATE VANTREL_PROGRAM="$<TARGET_FILE:vantrel-schedule>"
                                                 VANTREL_CONVERTER="$<TARGET_FILE:vantrel-vrl-convert>")
  add_dependencies(bench_shell vantrel-schedule vantrel-vrl-convert)
endif()
