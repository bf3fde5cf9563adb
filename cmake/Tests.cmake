include(GoogleTest)
enable_testing()

# Each test program also runs whole, shuffled and twice over in one process,
# so that no test leans on what another left behind. The seed is fixed so a
# failure repeats; set another to try other orders.
set(VUSK_TEST_SHUFFLE_SEED 20231 CACHE STRING "Seed of the shuffled whole-program test runs")

# One test program per area folder; every test carries its area as label.
# The module's own cases have a folder of their own beside the engine's areas,
# and so do the character's (label character); the HUD's and the game mode's
# constructors have one each, since each program starts with the content its
# class default objects look up.
set(VUSK_TEST_AREAS core object world gameplay character content hud gamemode module e2e)
foreach(area IN LISTS VUSK_TEST_AREAS)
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
  add_test(NAME test_${area}.ShuffledTwice
    COMMAND test_${area} --gtest_shuffle --gtest_repeat=2 --gtest_random_seed=${VUSK_TEST_SHUFFLE_SEED})
  set_tests_properties(test_${area}.ShuffledTwice PROPERTIES LABELS ${area})
  if(area STREQUAL "core" OR area STREQUAL "module")
    # The allocator's refusal switch (tests/support/AllocatorSwitch.cpp) stands
    # between the engine allocator and its backend in the test programs that
    # need it, and nowhere else: the linker sends the engine's calls of the
    # backend's allocating entries, and of its answer to a refused request,
    # to the switch's wrappers.
    target_sources(test_${area} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/AllocatorSwitch.cpp)
    if(VUSK_SANITIZE)
      set(backend_entries malloc posix_memalign)
    else()
      set(backend_entries mi_malloc mi_malloc_aligned)
    endif()
    foreach(symbol IN LISTS backend_entries ITEMS _ZN6Engine6Detail21AnswerUnservedRequestEmj)
      target_link_options(test_${area} PRIVATE "LINKER:--wrap=${symbol}")
    endforeach()
  endif()
  if(area STREQUAL "e2e")
    add_dependencies(test_e2e vusk stage)
  endif()
endforeach()

# The module's tests see what the projectile's OnHit receives from its own
# native entry: the linker sends the module's call of OnHit through a
# recorder (tests/module/OnHitRecorder.cpp), which then makes the call.
if(TARGET test_module)
  set(onhit_symbol _ZN15AvuskProjectile5OnHitEP19UPrimitiveComponentP6AActorS1_7FVectorRK10FHitResult)
  target_link_options(test_module PRIVATE -Wl,--wrap=${onhit_symbol})
  target_compile_definitions(test_module PRIVATE VUSK_ONHIT_SYMBOL="${onhit_symbol}")
endif()
