# Compiles data files (the master tables, the camera-work sequences …) into a target as byte arrays,
# so that the game and the tools never read them from disk. The generated source is rewritten only
# when its content changes, and regenerated whenever a file changes or one is added or removed.
#
# velmora_embed_files(<target> <name> DIR <dir> PATTERN <glob> HEADER <include> NAMESPACE <ns>
#                     ENTRY <entry type> FUNCTION <function> [WITHOUT_EXTENSION])
# defines `std::span<const ENTRY> FUNCTION()` in namespace NS, one {file name, bytes} entry per file.
set(VELMORA_EMBED_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/EmbedFilesGenerate.cmake)

function(velmora_embed_files target name)
  cmake_parse_arguments(ARG "WITHOUT_EXTENSION" "DIR;PATTERN;HEADER;NAMESPACE;ENTRY;FUNCTION" "" ${ARGN})
  file(GLOB files CONFIGURE_DEPENDS ${ARG_DIR}/${ARG_PATTERN})
  set(output ${CMAKE_CURRENT_BINARY_DIR}/generated/Embedded${name}Files.cpp)
  # The stamp is the rule's output; the source is rewritten only when it changes (a byproduct), so
  # touching a file without changing it rebuilds nothing.
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/generated/Embedded${name}Files.stamp)
  file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/generated)
  if(ARG_WITHOUT_EXTENSION)
    set(name_part NAME_WE)
  else()
    set(name_part NAME)
  endif()
  add_custom_command(
    OUTPUT ${stamp}
    BYPRODUCTS ${output}
    COMMAND ${CMAKE_COMMAND} -DDATA_DIR=${ARG_DIR} -DPATTERN=${ARG_PATTERN} -DOUTPUT=${output}
            -DHEADER=${ARG_HEADER} -DNAMESPACE=${ARG_NAMESPACE} -DENTRY=${ARG_ENTRY}
            -DFUNCTION=${ARG_FUNCTION} -DNAME_PART=${name_part} -P ${VELMORA_EMBED_SCRIPT}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${files} ${VELMORA_EMBED_SCRIPT}
    COMMENT "Embedding ${name} files"
    VERBATIM)
  add_custom_target(${target}_embed_${name} DEPENDS ${stamp})
  add_dependencies(${target} ${target}_embed_${name})
  target_sources(${target} PRIVATE ${output})
endfunction()
