#pragma once
// The small, complete set of tables under tests/master/fixtures/valid: every check passes on it, so a
// test can break one thing and see exactly that reported.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "master/MasterDataLoader.h"

namespace Velmora::Master::Testing {

inline std::filesystem::path FixtureDir(const char* name = "valid") {
    const char* source = std::getenv("VELMORA_SOURCE_DIR");
    EXPECT_NE(source, nullptr) << "VELMORA_SOURCE_DIR is set by ctest";
    const std::filesystem::path root = source ? source : ".";
    return root / "tests" / "master" / "fixtures" / name;
}

inline MasterTables LoadValidFixture() {
    MasterLoadResult loaded = MasterDataLoader::LoadDirectory(FixtureDir());
    for (const auto& error : loaded.errors) ADD_FAILURE() << error.ToString();
    return std::move(loaded.tables);
}

}  // namespace Velmora::Master::Testing
