# Scripting events in-process and over the session bus, where the program itself answers.
if(TARGET vantrel-schedule AND VANTREL_GTK)
  pkg_check_modules(BENCH_SCRIPTING_GIO REQUIRED IMPORTED_TARGET gio-2.0)
  # Its own main: the run goes under a private bus first.
  add_executable(bench_scripting bench_scripting.cpp)
  target_link_libraries(bench_scripting PRIVATE vantrel::app PkgConfig::BENCH_SCRIPTING_GIO benchmark::benchmark)
  target_compile_definitions(bench_scripting PRIVATE VANTREL_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                                     VANTREL_PROGRAM="$<TARGET_FILE:vantrel-schedule>")
  add_dependencies(bench_scripting vantrel-schedule)
endif()
