# Compiles the master-data tables (data/master/*.csv) into a target as byte arrays, so that the game
# and the tools never read them from disk. The generated source is rewritten only when its content
# changes, and regenerated whenever a table file changes or one is added or removed.
set(VELMORA_MASTER_EMBED_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/MasterDataEmbedGenerate.cmake)

function(velmora_embed_master_data target data_dir)
  file(GLOB csv_files CONFIGURE_DEPENDS ${data_dir}/*.csv)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/generated/EmbeddedMasterFiles.cpp)
  file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/generated)
  # The stamp is the rule's output; the source is rewritten only when it changes (a byproduct), so
  # touching a table without changing it rebuilds nothing.
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/generated/EmbeddedMasterFiles.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    BYPRODUCTS ${output}
    COMMAND ${CMAKE_COMMAND} -DDATA_DIR=${data_dir} -DOUTPUT=${output} -P ${VELMORA_MASTER_EMBED_SCRIPT}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${csv_files} ${VELMORA_MASTER_EMBED_SCRIPT}
    COMMENT "Embedding master data tables"
    VERBATIM)
  add_custom_target(${target}_master_data DEPENDS ${stamp})
  add_dependencies(${target} ${target}_master_data)
  target_sources(${target} PRIVATE ${output})
endfunction()
