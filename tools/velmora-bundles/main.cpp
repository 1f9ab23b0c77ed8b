// velmora-bundles: packs the game's content — the content folder and the built-in pictures and records —
// into bundles and their manifest, laid out as the resource server and the data folder serve them:
// OUT/<folder>/<version>/<platform>/…. Exit codes (platform/ExitCode.h): 64 usage, 65 content that
// cannot be packed, 73 a bundle that cannot be written.
#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/CommandLine.h"
#include "content/ContentPacker.h"
#include "platform/DateTime.h"
#include "platform/Runtime.h"

int main(int argc, char** argv) {
    CLI::App app{"Packs the game's content folder into bundles with a manifest."};
    std::string content;
    std::string out;
    std::string folder = "AssetBundles";
    std::string version = "1";
    std::string platform = "Linux";
    std::string extension;
    bool noHash = false;
    app.add_option("content", content, "the content folder (data/content)")->required();
    app.add_option("out", out, "where the bundles go")->required();
    app.add_option("--folder", folder, "the bundles' folder name");
    app.add_option("--content-version", version, "the content version folder (default 1)");
    app.add_option("--platform", platform, "the platform folder");
    app.add_option("--extension", extension, "suffix of every bundle file");
    app.add_flag("--no-hash", noHash, "bundle file names without their content hash");
    if (const auto exitCode = Velmora::CommandLine::Parse(app, "velmora-bundles", argc, argv)) return *exitCode;
    if (std::error_code ec; !std::filesystem::is_directory(content, ec)) {
        fmt::print(stderr, "velmora-bundles: the content folder {} does not exist\n", content);
        return Velmora::ExitCode::kNoInput;
    }

    // The built-in pictures are drawn by the game's own art code, on the headless back-end.
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / fmt::format("velmora-bundles-{}", ::getpid());
    auto runtime = Velmora::Runtime::Headless(scratch, Velmora::DateTime::FromCivil(2026, 1, 1, 0, 0, 0));
    auto packed = Loam::AssetBundle::PackContentFolder(content, platform, !noHash, extension);
    runtime.reset();
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
    if (!packed) {
        fmt::print(stderr, "velmora-bundles: {}\n", packed.error());
        return Velmora::ExitCode::kDataError;
    }
    const std::filesystem::path root = std::filesystem::path(out) / folder / version / platform;
    std::error_code error;
    std::filesystem::remove_all(root, error);
    for (const auto& [name, bytes] : packed->files) {
        const std::filesystem::path file = root / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream stream(file, std::ios::binary);
        stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!stream.flush()) {
            fmt::print(stderr, "velmora-bundles: cannot write {}\n", file.string());
            return Velmora::ExitCode::kCannotCreate;
        }
    }
    fmt::print("{} files in {}\n", packed->files.size(), root.string());
    return 0;
}
