/*
 * Turns named CSV texts into a full set of tables, whatever place the texts come from. Both the
 * embedded and the directory route only supply a function from file name to text; the shared load
 * then runs through the table list, parsing one file per table and gathering the errors. A table
 * that fails does not stop the ones after it.
 */
#include "master/MasterDataLoader.h"

#include <fstream>
#include <sstream>

#include "master/EmbeddedMasterData.h"
#include "master/MasterTableLoader.h"
#include "platform/Log.h"

namespace Velmora::Master {
namespace {

// The output table is assigned only after the whole text has parsed, so on either early return it
// keeps the empty state it came with.
template <class Table>
void LoadOne(const MasterDataLoader::FileSource& source, Table& out, std::vector<MasterLoadError>& errors) {
    const std::string file(Table::kFileName);
    const std::optional<std::string> text = source(file);
    if (!text) {
        errors.push_back({file, 0, 0, "", "the file is missing"});
        return;
    }
    auto table = MasterTableLoader::Load<Table>(*text);
    if (!table) {
        errors.insert(errors.end(), table.error().begin(), table.error().end());
        return;
    }
    out = std::move(table.value());
}

}  // namespace

MasterLoadResult MasterDataLoader::Load(const FileSource& source) {
    MasterLoadResult result;
#define VELMORA_LOAD_TABLE_(Type, member) LoadOne(source, result.tables.member, result.errors);
    VELMORA_MASTER_TABLE_LIST(VELMORA_LOAD_TABLE_)
#undef VELMORA_LOAD_TABLE_
    return result;
}

MasterLoadResult MasterDataLoader::LoadEmbedded() {
    return Load([](std::string_view name) -> std::optional<std::string> {
        const auto content = EmbeddedMasterData::Find(name);
        if (!content) return std::nullopt;
        return std::string(*content);
    });
}

MasterLoadResult MasterDataLoader::LoadDirectory(const std::filesystem::path& dir) {
    return Load([&dir](std::string_view name) -> std::optional<std::string> {
        // Binary mode hands the parser the file's bytes as they are, with no line-ending
        // translation on any platform.
        std::ifstream in(dir / std::string(name), std::ios::binary);
        if (!in) return std::nullopt;
        std::ostringstream text;
        text << in.rdbuf();
        return std::move(text).str();
    });
}

const MasterTables& MasterDataLoader::Builtin() {
    static const MasterTables tables = [] {
        MasterLoadResult loaded = LoadEmbedded();
        // Errors are logged but do not stop the start: the tables that did load are still
        // returned.
        for (const MasterLoadError& error : loaded.errors) {
            Log::Get("master").error("master data: {}", error.ToString());
        }
        return std::move(loaded.tables);
    }();
    return tables;
}

}  // namespace Velmora::Master
