# libFuzzer targets for the loaders of the project's files, built with clang
# under the address and undefined-behaviour sanitizers.
file(GLOB fuzz_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/fuzz_*.cpp)
set(VUSK_FUZZ_PROGRAMS)
foreach(source IN LISTS fuzz_sources)
  get_filename_component(program ${source} NAME_WE)
  add_executable(${program} ${source})
  target_compile_options(${program} PRIVATE ${VUSK_WARNINGS})
  target_link_libraries(${program} PRIVATE game_module ${VUSK_ENGINE_LIBS})
  target_link_options(${program} PRIVATE -fsanitize=fuzzer)
  set_target_properties(${program} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz EXCLUDE_FROM_ALL ON)
  list(APPEND VUSK_FUZZ_PROGRAMS ${program})
endforeach()
add_custom_target(fuzzers DEPENDS ${VUSK_FUZZ_PROGRAMS})
