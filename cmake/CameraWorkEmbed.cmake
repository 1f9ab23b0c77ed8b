# Compiles the camera-work sequences (data/content/camerawork/*.json) into a target, as the master
# tables are, so that the game and the simulator never read them from disk.
set(VELMORA_CAMERAWORK_EMBED_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/CameraWorkEmbedGenerate.cmake)

function(velmora_embed_camerawork target data_dir)
  file(GLOB json_files CONFIGURE_DEPENDS ${data_dir}/*.json)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/generated/EmbeddedCameraWorkFiles.cpp)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/generated/EmbeddedCameraWorkFiles.stamp)
  file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/generated)
  add_custom_command(
    OUTPUT ${stamp}
    BYPRODUCTS ${output}
    COMMAND ${CMAKE_COMMAND} -DDATA_DIR=${data_dir} -DOUTPUT=${output} -P ${VELMORA_CAMERAWORK_EMBED_SCRIPT}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${json_files} ${VELMORA_CAMERAWORK_EMBED_SCRIPT}
    COMMENT "Embedding camera-work sequences"
    VERBATIM)
  add_custom_target(${target}_camerawork DEPENDS ${stamp})
  add_dependencies(${target} ${target}_camerawork)
  target_sources(${target} PRIVATE ${output})
endfunction()
