find_package(benchmark REQUIRED)
file(GLOB bench_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/bench_*.cpp ${CMAKE_SOURCE_DIR}/bench/soak_*.cpp)
set(VUSK_BENCH_PROGRAMS)
foreach(source IN LISTS bench_sources)
  get_filename_component(program ${source} NAME_WE)
  add_executable(${program} ${source})
  target_compile_options(${program} PRIVATE ${VUSK_WARNINGS})
  target_link_libraries(${program} PRIVATE game_module ${VUSK_ENGINE_LIBS} benchmark::benchmark)
  target_compile_definitions(${program} PRIVATE
    VUSK_PROJECT_ENGINE_CONFIG="${CMAKE_SOURCE_DIR}/project/Config/Engine.ini"
    VUSK_PROJECT_INPUT_CONFIG="${CMAKE_SOURCE_DIR}/project/Config/Input.ini"
    VUSK_PROJECT_CONTENT_DIR="${CMAKE_SOURCE_DIR}/project/Content/")
  set_target_properties(${program} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench EXCLUDE_FROM_ALL ON)
  list(APPEND VUSK_BENCH_PROGRAMS ${program})
endforeach()
# The soak (make soak) is built as the benchmarks are, and run on its own.
list(REMOVE_ITEM VUSK_BENCH_PROGRAMS soak_game)
# bench_object compares loops of a few cycles each: every loop starts on a
# 64-byte boundary, so that none straddles a fetch block by accident of layout.
set_source_files_properties(${CMAKE_SOURCE_DIR}/bench/bench_object.cpp PROPERTIES COMPILE_OPTIONS -falign-loops=64)
add_custom_target(benchmarks DEPENDS ${VUSK_BENCH_PROGRAMS})
