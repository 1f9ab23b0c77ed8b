// The bundle blob and the manifest as they arrive from outside: what reads, what is refused, and the
// order in which a bundle's needs are listed.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

#include "content/BundleArchive.h"

namespace Loam::AssetBundle {
namespace {

TEST(BundleArchive, PackedFilesReadBackAndBrokenBlobsAreRefused) {
    // A file without content is valid and must come back as found and empty; a file without a name
    // is refused further down.
    const BundleArchive archive{{{"HiyoriSkill", "{\"a\":1}"}, {"Empty", ""}}};
    const std::string packed = PackBundle(archive);
    auto read = ReadBundle(packed);
    ASSERT_TRUE(read) << read.error();
    ASSERT_EQ(read->files.size(), 2u);
    EXPECT_EQ(read->Find("hiyoriskill")->content, "{\"a\":1}") << "names match in any case";
    EXPECT_EQ(read->Find("Empty")->content, "");
    // A missing name gives a null pointer, which sets it apart from the empty file above.
    EXPECT_EQ(read->Find("Nothing"), nullptr);

    std::string huge = "VLMB";
    // The explicit 4 keeps the zero bytes; without it the string would end at the first of them.
    // The claimed length is far beyond the single "x" that follows.
    huge += std::string("\x01\x00\x00\x00", 4) + std::string("\xff\xff\xff\x7f", 4) + "x";
    // Where it can, a case alters one thing in a blob that reads, so that its refusal has a single
    // cause.
    const struct {
        const char* what;
        std::string bytes;
    } broken[] = {
        {"empty", ""},
        {"another format", "PK\x03\x04" + packed.substr(4)},
        {"cut short", packed.substr(0, packed.size() - 3)},
        {"bytes after the last file", packed + "!"},
        {"a length past the end", huge},
        {"a nameless file", PackBundle({{{"", "x"}}})},
    };
    for (const auto& c : broken) EXPECT_FALSE(ReadBundle(c.bytes)) << c.what;
}

TEST(AssetBundleManifest, ListsEveryNeedOnceInManifestOrder) {
    // Palette needs base, base needs loop, and loop names itself, which is accepted and not taken
    // for a circle.
    auto manifest = ParseManifest(R"({"bundles":[
        {"name":"shared/palette","hash":"00000000000000000000000000000001","dependencies":["shared/base"]},
        {"name":"shared/base","hash":"00000000000000000000000000000002","dependencies":["chara/loop"]},
        {"name":"chara/loop","hash":"00000000000000000000000000000003","dependencies":["chara/loop"]},
        {"name":"chara/hiyori","hash":"00000000000000000000000000000004","dependencies":["shared/palette","chara/loop"]}
    ]})");
    ASSERT_TRUE(manifest) << manifest.error();
    // The loop bundle is reached twice, through base and directly, but listed once. Palette stands
    // before the base it needs, so this order is the manifest's and does not put needs first.
    EXPECT_EQ(manifest->GetAllDependencies("Chara/Hiyori"),
              (std::vector<std::string>{"shared/palette", "shared/base", "chara/loop"}));
    EXPECT_TRUE(manifest->GetAllDependencies("chara/loop").empty()) << "a bundle naming itself needs nothing more";
    // An unknown name gives an empty list, not an error, so the result alone does not tell whether
    // a bundle exists.
    EXPECT_TRUE(manifest->GetAllDependencies("unknown").empty());
    EXPECT_EQ(manifest->GetAssetBundleHash("CHARA/HIYORI"), "00000000000000000000000000000004");
}

TEST(AssetBundleManifest, RefusesWhatCouldMisleadTheLoader) {
    const char* hash = "0123456789abcdef0123456789abcdef";
    // Builds a manifest of one bundle. The needs are passed as raw JSON, which lets a case put in
    // something that is not a name, such as [7].
    auto entry = [&](const std::string& name, const std::string& h, const std::string& deps) {
        return R"({"bundles":[{"name":")" + name + R"(","hash":")" + h + R"(","dependencies":)" + deps + "}]}";
    };
    // The same template with good values reads, so the refusals built from it below come from the
    // one value each of them changes.
    ASSERT_TRUE(ParseManifest(entry("music/records", hash, "[]")));
    const struct {
        const char* what;
        std::string json;
    } refused[] = {
        {"not JSON", "{"},
        {"no list", R"({"bundle":[]})"},
        {"a short hash", entry("music/records", "0123", "[]")},
        {"a hash in capitals", entry("music/records", "0123456789ABCDEF0123456789ABCDEF", "[]")},
        {"a way out of the folder", entry("music/../../etc", hash, "[]")},
        {"an absolute name", entry("/etc/passwd", hash, "[]")},
        {"a name in capitals", entry("Music/Records", hash, "[]")},
        {"a query in the name", entry("music/records?x=1", hash, "[]")},
        {"an unlisted need", entry("music/records", hash, R"(["music/other"])")},
        {"a need that is no name", entry("music/records", hash, "[7]")},
        {"twice the same bundle",
         R"({"bundles":[{"name":"a","hash":")" + std::string(hash) + R"("},{"name":"a","hash":")" + hash + R"("}]})"},
    };
    for (const auto& c : refused) EXPECT_FALSE(ParseManifest(c.json)) << c.what;
}

TEST(AssetBundleManifest, BundlesThatNeedEachOtherInACircleAreRefusedWithTheCircle) {
    auto bundle = [](const std::string& name, const std::string& deps) {
        return R"({"name":")" + name + R"(","hash":"0123456789abcdef0123456789abcdef","dependencies":)" + deps + "}";
    };
    // In the second case x leads into the circle without being part of it, so the message starts
    // at a. There c asks for "A" in capitals, which still closes the circle and is reported in
    // lower case.
    const struct {
        std::string bundles;
        const char* circle;
    } cases[] = {
        {bundle("a", R"(["b"])") + "," + bundle("b", R"(["a"])"), "a → b → a"},
        {bundle("x", R"(["a"])") + "," + bundle("a", R"(["b"])") + "," + bundle("b", R"(["c"])") + "," +
             bundle("c", R"(["A"])"),
         "a → b → c → a"},
    };
    for (const auto& c : cases) {
        const auto manifest = ParseManifest(R"({"bundles":[)" + c.bundles + "]}");
        ASSERT_FALSE(manifest) << c.circle;
        // The whole text is compared, so the circle must begin and end with the same bundle and
        // follow the direction of the needs.
        EXPECT_EQ(manifest.error(), fmt::format("bundles {} depend on each other in a circle", c.circle));
    }
    // Shared needs are no circle: a diamond reads.
    EXPECT_TRUE(ParseManifest(R"({"bundles":[)" + bundle("top", R"(["l","r"])") + "," + bundle("l", R"(["base"])") +
                              "," + bundle("r", R"(["base"])") + "," + bundle("base", "[]") + "]}"));
}

TEST(ContentHash, IsTheMd5OfTheBytes) {
    // Lengths around the 56-byte mark where the padding spills into a second block.
    EXPECT_EQ(ContentHash(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(ContentHash("velmora"), "8a6271004528ac41a24f57430cc1f84d");
    // MD5 adds one marker byte and an eight byte length: 55 + 1 + 8 = 64 fills one block exactly,
    // while 56 makes 65 and needs a second.
    EXPECT_EQ(ContentHash(std::string(55, 'a')), "ef1772b6dff9a122358552954ad0df65");
    EXPECT_EQ(ContentHash(std::string(56, 'a')), "3b0c8ac703f828b04c6c197006d17218");
    // The data fills a block by itself, so all the padding goes into one of its own.
    EXPECT_EQ(ContentHash(std::string(64, 'a')), "014842d480b571495a4a0363793f7367");
    // Fifteen full blocks make 960 bytes and leave 40, so the state has to carry over many blocks
    // before the padded last one.
    EXPECT_EQ(ContentHash(std::string(1000, 'a')), "cabe45dcc9ae5b66ba86600cca6b8ba8");
    EXPECT_NE(ContentHash("velmora"), ContentHash("velmorb"));
}

}  // namespace
}  // namespace Loam::AssetBundle
