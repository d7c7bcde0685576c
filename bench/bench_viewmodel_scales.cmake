# Laying out and drawing the time scales of a report: part of bench_viewmodel.
if(TARGET bench_viewmodel)
  target_sources(bench_viewmodel PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/bench_viewmodel_scales.cpp)
else()
  add_executable(bench_viewmodel bench_viewmodel_scales.cpp)
  target_link_libraries(bench_viewmodel PRIVATE vantrel::viewmodel benchmark::benchmark benchmark::benchmark_main)
endif()
target_compile_definitions(bench_viewmodel PRIVATE VANTREL_BENCH_RESOURCES="${CMAKE_SOURCE_DIR}/resources")
