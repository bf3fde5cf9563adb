# Lays out the runnable tree the engine expects: the executable under
# Veshtar/Binaries/Linux, the project's files beside it (Config/, Content/,
# Scripts/ and the descriptor), and an engine folder
# with its Binaries so that "../../../Engine/" resolves from the executable.
file(GLOB_RECURSE project_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/project/*)
set(staged_outputs)
foreach(source IN LISTS project_files)
  file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR}/project ${source})
  set(target_file ${VUSK_STAGE}/Veshtar/${relative})
  add_custom_command(OUTPUT ${target_file}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${target_file}
    DEPENDS ${source} VERBATIM)
  list(APPEND staged_outputs ${target_file})
endforeach()
set(engine_marker ${VUSK_STAGE}/Engine/Binaries/Linux/.staged)
add_custom_command(OUTPUT ${engine_marker}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${VUSK_STAGE}/Engine/Binaries/Linux
  COMMAND ${CMAKE_COMMAND} -E touch ${engine_marker} VERBATIM)
add_custom_target(stage ALL DEPENDS ${staged_outputs} ${engine_marker})
add_dependencies(vusk stage)
