include(GoogleTest)
enable_testing()

# One test program per area folder; every test carries its area as label.
foreach(area core object world gameplay content e2e)
  file(GLOB area_tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${area}/*.cpp)
  if(NOT area_tests)
    continue()
  endif()
  add_executable(test_${area} ${area_tests})
  target_include_directories(test_${area} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_options(test_${area} PRIVATE ${VUSK_WARNINGS})
  target_link_libraries(test_${area} PRIVATE game_module ${VUSK_ENGINE_LIBS} GTest::gmock GTest::gtest_main)
  target_compile_definitions(test_${area} PRIVATE
    VUSK_STAGE_DIR="${VUSK_STAGE}" VUSK_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  gtest_discover_tests(test_${area} PROPERTIES LABELS ${area} DISCOVERY_TIMEOUT 120)
  if(area STREQUAL "core")
    # The allocator's refusal switch (tests/core/AllocatorSwitch.cpp) stands
    # between the engine allocator and its backend in this program only: the
    # linker sends the engine's calls of the backend's allocating entries,
    # and of its answer to a refused request, to the switch's wrappers.
    if(VUSK_SANITIZE)
      set(backend_entries malloc posix_memalign)
    else()
      set(backend_entries mi_malloc mi_malloc_aligned)
    endif()
    foreach(symbol IN LISTS backend_entries ITEMS _ZN6Engine6Detail21AnswerUnservedRequestEmj)
      target_link_options(test_core PRIVATE "LINKER:--wrap=${symbol}")
    endforeach()
  endif()
  if(area STREQUAL "e2e")
    add_dependencies(test_e2e vusk stage)
  endif()
endforeach()
