# Run as a script: cmake -DDATA_DIR=<dir> -DOUTPUT=<file.cpp> -P CameraWorkEmbedGenerate.cmake
# Writes CameraWork::CameraWorkLibrary::EmbeddedFiles() with one byte array per sequence file.
file(GLOB json_files ${DATA_DIR}/*.json)
list(SORT json_files)

set(arrays "")
set(entries "")
set(index 0)
foreach(json IN LISTS json_files)
  get_filename_component(name ${json} NAME_WE)
  file(READ ${json} hex HEX)
  string(LENGTH "${hex}" hex_length)
  math(EXPR size "${hex_length} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND arrays "const unsigned char kFile${index}[] = {${bytes}0x00};\n")
  string(APPEND entries "        {\"${name}\", {reinterpret_cast<const char*>(kFile${index}), ${size}}},\n")
  math(EXPR index "${index} + 1")
endforeach()

if(index EQUAL 0)
  set(body "    return {};\n")
else()
  set(body "    static const EmbeddedFile files[] = {\n${entries}    };\n    return files;\n")
endif()

set(source "// Generated from ${DATA_DIR} by CameraWorkEmbedGenerate.cmake. Do not edit.
#include \"presentation/camerawork/CameraWorkLibrary.h\"

namespace CameraWork {
namespace {
${arrays}}  // namespace

std::span<const CameraWorkLibrary::EmbeddedFile> CameraWorkLibrary::EmbeddedFiles() {
${body}}

}  // namespace CameraWork
")

file(WRITE ${OUTPUT}.tmp "${source}")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
