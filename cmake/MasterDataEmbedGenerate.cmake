# Run as a script: cmake -DDATA_DIR=<dir> -DOUTPUT=<file.cpp> -P MasterDataEmbedGenerate.cmake
# Writes the definition of Velmora::Master::EmbeddedMasterData::Files() with one byte array per file.
file(GLOB csv_files ${DATA_DIR}/*.csv)
list(SORT csv_files)

set(arrays "")
set(entries "")
set(index 0)
foreach(csv IN LISTS csv_files)
  get_filename_component(name ${csv} NAME)
  file(READ ${csv} hex HEX)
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
  set(body "    static const EmbeddedMasterFile files[] = {\n${entries}    };\n    return files;\n")
endif()

set(source "// Generated from ${DATA_DIR} by MasterDataEmbedGenerate.cmake. Do not edit.
#include \"master/EmbeddedMasterData.h\"

namespace Velmora::Master {
namespace {
${arrays}}  // namespace

std::span<const EmbeddedMasterFile> EmbeddedMasterData::Files() {
${body}}

}  // namespace Velmora::Master
")

file(WRITE ${OUTPUT}.tmp "${source}")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
