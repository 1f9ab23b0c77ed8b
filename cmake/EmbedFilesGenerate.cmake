# Run as a script by velmora_embed_files (EmbedFiles.cmake): writes one byte array per file matching
# DATA_DIR/PATTERN and the function FUNCTION in NAMESPACE returning them as ENTRY {name, bytes} values.
file(GLOB data_files ${DATA_DIR}/${PATTERN})
list(SORT data_files)

set(arrays "")
set(entries "")
set(index 0)
foreach(data_file IN LISTS data_files)
  get_filename_component(name ${data_file} ${NAME_PART})
  file(READ ${data_file} hex HEX)
  string(LENGTH "${hex}" hex_length)
  math(EXPR size "${hex_length} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  # A trailing 0 keeps the array non-empty for an empty file; it is not part of the content.
  string(APPEND arrays "const unsigned char kFile${index}[] = {${bytes}0x00};\n")
  string(APPEND entries "        {\"${name}\", {reinterpret_cast<const char*>(kFile${index}), ${size}}},\n")
  math(EXPR index "${index} + 1")
endforeach()

if(index EQUAL 0)
  set(body "    return {};\n")
else()
  set(body "    static const ${ENTRY} files[] = {\n${entries}    };\n    return files;\n")
endif()

set(source "// Generated from ${DATA_DIR} by EmbedFilesGenerate.cmake. Do not edit.
#include \"${HEADER}\"

namespace ${NAMESPACE} {
namespace {
${arrays}}  // namespace

std::span<const ${ENTRY}> ${FUNCTION}() {
${body}}

}  // namespace ${NAMESPACE}
")

file(WRITE ${OUTPUT}.tmp "${source}")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
