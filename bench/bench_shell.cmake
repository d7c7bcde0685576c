vantrel_bench(bench_shell vantrel::shell)
target_compile_definitions(bench_shell PRIVATE VANTREL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
# The launch benchmarks start the program itself on a generated document, under an X server.
if(TARGET vantrel-schedule AND TARGET vantrel-vrl-convert AND VANTREL_GTK)
  pkg_check_modules(BENCH_SHELL_X11 REQUIRED IMPORTED_TARGET x11 xtst)
  target_sources(bench_shell PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/ShellLaunch.cpp)
  target_link_libraries(bench_shell PRIVATE PkgConfig::BENCH_SHELL_X11)
  target_compile_definitions(bench_shell PRIVATE VANTREL_PROGRAM="$<TARGET_FILE:vantrel-schedule>"
                                                 VANTREL_CONVERTER="$<TARGET_FILE:vantrel-vrl-convert>")
  add_dependencies(bench_shell vantrel-schedule vantrel-vrl-convert)
endif()
