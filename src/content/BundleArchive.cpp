/*
 * Packs and unpacks the bundle blob, and turns manifest JSON into a checked list of bundles that
 * can be searched by name and walked for dependencies. ReadBundle consumes its string_view from
 * the front through GetU32 and GetBytes, so the view itself is the read position. ParseManifest
 * checks the entries first, then resolves dependencies to indexes and looks for a circle. The
 * lookups on AssetBundleManifest scan its public list and keep no index, so they also work on a
 * manifest filled by hand.
 */
#include "content/BundleArchive.h"

#include "content/Md5.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_map>
#include <nlohmann/json.hpp>

namespace Loam::AssetBundle {

namespace {

constexpr std::string_view kMagic = "VLMB";
// No bundle of ours comes near these; anything larger is broken or hostile.
constexpr uint32_t kMaxFiles = 100000;

// Shifts the value instead of copying memory, so the lowest byte comes first on any machine: 258
// (0x0102) becomes 02 01 00 00.
void PutU32(std::string& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// Takes four bytes off the front of `in`. With fewer than four left it returns false and leaves
// both `in` and `value` as they were.
bool GetU32(std::string_view& in, uint32_t& value) {
    if (in.size() < 4) return false;
    value = 0;
    // The byte goes through uint8_t first: a plain char may be signed, and 0xff would then widen
    // to 0xffffffff and set the higher bits too.
    for (int i = 0; i < 4; ++i)
        value |= static_cast<uint32_t>(static_cast<uint8_t>(in[static_cast<size_t>(i)])) << (8 * i);
    in.remove_prefix(4);
    return true;
}

// On false the length may already have been taken from `in`, so the caller has to give up rather
// than read on.
bool GetBytes(std::string_view& in, std::string& out) {
    uint32_t size = 0;
    // The length is compared with what is left before anything is copied, so a blob of 20 bytes
    // that claims 4 GB allocates nothing.
    if (!GetU32(in, size) || in.size() < size) return false;
    out.assign(in.substr(0, size));
    in.remove_prefix(size);
    return true;
}

// The sizes are compared first because std::equal reads as many bytes from `b` as `a` has.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Capital digits are refused; ContentHash writes lower case, so hashes can be compared as plain
// strings.
bool IsHash(std::string_view text) {
    return text.size() == 32 && std::all_of(text.begin(), text.end(),
                                            [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace

// Folds case with the same std::tolower as EqualsIgnoringCase, so ParseManifest's index and the
// Find methods agree on which names are equal.
std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// Of two names that differ only in case, the first stored wins. The pointer leads into `files` and
// dangles once that vector reallocates or is destroyed.
const BundleFile* BundleArchive::Find(std::string_view name) const {
    for (const BundleFile& file : files) {
        if (EqualsIgnoringCase(file.name, name)) return &file;
    }
    return nullptr;
}

// Writes the layout ReadBundle expects, files in vector order. One file "a" holding "hi" takes 4 +
// 4 + 4 + 1 + 4 + 2 = 19 bytes. ReadBundle refuses empty names and more than kMaxFiles files, so
// an archive meant to be read back must have neither.
std::string PackBundle(const BundleArchive& archive) {
    std::string out(kMagic);
    PutU32(out, static_cast<uint32_t>(archive.files.size()));
    for (const BundleFile& file : archive.files) {
        PutU32(out, static_cast<uint32_t>(file.name.size()));
        out += file.name;
        PutU32(out, static_cast<uint32_t>(file.content.size()));
        out += file.content;
    }
    return out;
}

// Either the whole blob reads or an error comes back, never a partly filled archive. A count of 0
// is valid and gives an archive without files. Duplicate names are kept, and Find then returns the
// first.
Velmora::Result<BundleArchive> ReadBundle(std::string_view bytes) {
    if (!bytes.starts_with(kMagic)) return Velmora::Err{std::string("not a content bundle")};
    bytes.remove_prefix(kMagic.size());
    uint32_t count = 0;
    if (!GetU32(bytes, count) || count > kMaxFiles) return Velmora::Err{std::string("bad file count")};
    BundleArchive archive;
    for (uint32_t i = 0; i < count; ++i) {
        BundleFile file;
        if (!GetBytes(bytes, file.name) || !GetBytes(bytes, file.content)) {
            return Velmora::Err{fmt::format("file {} is cut short", i)};
        }
        if (file.name.empty()) return Velmora::Err{fmt::format("file {} has no name", i)};
        archive.files.push_back(std::move(file));
    }
    // The count and the lengths must account for the whole blob, so a count that is too small is
    // noticed here.
    if (!bytes.empty()) return Velmora::Err{std::string("bytes after the last file")};
    return archive;
}

bool IsPlainBundleName(std::string_view name) {
    if (name.empty() || name.size() > 200) return false;
    size_t start = 0;
    // Runs once more when start equals the size. For "a/" the second round starts at 2, finds an
    // empty part and refuses the name; for "a/b" the parts are "a" and "b", then start becomes 4
    // and the loop ends.
    while (start <= name.size()) {
        // npos is the largest size_t, so min turns "no further slash" into the end of the name.
        const size_t slash = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        for (char c : part) {
            const bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
            if (!ok) return false;
        }
        start = slash + 1;
    }
    return true;
}

// Must return a pointer into `bundles` itself, not to a copy: GetAllDependencies computes an index
// from it.
const ManifestBundle* AssetBundleManifest::Find(std::string_view name) const {
    for (const ManifestBundle& bundle : bundles) {
        if (EqualsIgnoringCase(bundle.name, name)) return &bundle;
    }
    return nullptr;
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(std::string_view name) const {
    // Every bundle reachable from the named one (a cycle ends where it closes), then in manifest order.
    std::vector<bool> needed(bundles.size(), false);
    // Bundles whose own dependencies are still to be read. If a needs b, b needs c, and the
    // manifest lists c, b, a, then b is opened, then c, and the answer for a is c, b. An unknown
    // name opens nothing and gives an empty list.
    std::vector<const ManifestBundle*> open;
    if (const ManifestBundle* start = Find(name)) open.push_back(start);
    while (!open.empty()) {
        const ManifestBundle* current = open.back();
        open.pop_back();
        for (const std::string& dependency : current->dependencies) {
            const ManifestBundle* next = Find(dependency);
            // ParseManifest refuses unlisted dependencies, but `bundles` can also be filled
            // directly, so they are passed over here.
            if (next == nullptr) continue;
            const size_t index = static_cast<size_t>(next - bundles.data());
            // `needed` doubles as the visited mark, which is what ends the walk in a cycle. The
            // named bundle was opened at the start, so leaving it out of its own answer loses
            // nothing.
            if (needed[index] || EqualsIgnoringCase(next->name, name)) continue;
            needed[index] = true;
            open.push_back(next);
        }
    }
    std::vector<std::string> all;
    for (size_t i = 0; i < bundles.size(); ++i) {
        if (needed[i]) all.push_back(bundles[i].name);
    }
    return all;
}

// Empty when the name is not listed.
std::string AssetBundleManifest::GetAssetBundleHash(std::string_view name) const {
    const ManifestBundle* bundle = Find(name);
    return bundle == nullptr ? std::string() : bundle->hash;
}

std::string AssetBundleManifest::ToJson() const {
    // Starts as an array so that an empty manifest writes [] and not null, which ParseManifest
    // would refuse.
    nlohmann::json list = nlohmann::json::array();
    for (const ManifestBundle& bundle : bundles) {
        list.push_back({{"name", bundle.name}, {"hash", bundle.hash}, {"dependencies", bundle.dependencies}});
    }
    return nlohmann::json{{"bundles", list}}.dump(1);
}

namespace {

// A circle of needs (its bundles in order, the first again at the end), or nothing. Depth first
// without recursion, each bundle and each need looked at once.
std::vector<size_t> FindCircle(const std::vector<std::vector<size_t>>& needs) {
    // OnPath marks bundles on the path being followed, so meeting one again closes a circle. Done
    // marks those whose needs were all followed without a circle; meeting one again needs no
    // second walk.
    enum class Mark : unsigned char { Unseen, OnPath, Done };
    std::vector<Mark> marks(needs.size(), Mark::Unseen);
    std::vector<std::pair<size_t, size_t>> path;  // bundle, next need to follow
    for (size_t start = 0; start < needs.size(); ++start) {
        if (marks[start] != Mark::Unseen) continue;
        path.emplace_back(start, 0);
        marks[start] = Mark::OnPath;
        while (!path.empty()) {
            // References into the last path entry. The emplace_back below may move the vector's
            // storage, so `next` is advanced before it and neither reference is used after it.
            auto& [bundle, next] = path.back();
            if (next == needs[bundle].size()) {
                marks[bundle] = Mark::Done;
                path.pop_back();
                continue;
            }
            const size_t need = needs[bundle][next++];
            // With the path 0, 1, 2 and 2 needing 1, copying starts where the path reaches 1, and
            // 1 is added again: the circle is 1, 2, 1, without the 0 that only led to it.
            if (marks[need] == Mark::OnPath) {
                std::vector<size_t> circle;
                bool inside = false;
                for (const auto& step : path) {
                    inside = inside || step.first == need;
                    if (inside) circle.push_back(step.first);
                }
                circle.push_back(need);
                return circle;
            }
            if (marks[need] == Mark::Unseen) {
                marks[need] = Mark::OnPath;
                path.emplace_back(need, 0);
            }
        }
    }
    return {};
}

}  // namespace

Velmora::Result<AssetBundleManifest> ParseManifest(std::string_view text) {
    // With exceptions switched off, bad text gives a discarded value instead of throwing.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return Velmora::Err{std::string("the manifest is not a JSON object")};
    const auto list = json.find("bundles");
    if (list == json.end() || !list->is_array()) return Velmora::Err{std::string("the manifest lists no bundles")};
    AssetBundleManifest manifest;
    // Every name once, found by its lower-case form: a long manifest is read in linear time.
    std::unordered_map<std::string, size_t> indexOf;
    for (const auto& item : *list) {
        if (!item.is_object()) return Velmora::Err{std::string("a bundle entry is not an object")};
        const auto name = item.find("name");
        const auto hash = item.find("hash");
        if (name == item.end() || !name->is_string() || !IsPlainBundleName(name->get<std::string>())) {
            return Velmora::Err{std::string("a bundle has no plain name")};
        }
        if (hash == item.end() || !hash->is_string() || !IsHash(hash->get<std::string>())) {
            return Velmora::Err{fmt::format("bundle {} has no content hash", name->get<std::string>())};
        }
        ManifestBundle bundle{name->get<std::string>(), hash->get<std::string>(), {}};
        // The bundle is pushed only at the end of the round, so the current size is the index it
        // will get. emplace leaves an existing entry alone and reports false, which reveals the
        // duplicate.
        if (!indexOf.emplace(ToLower(bundle.name), manifest.bundles.size()).second) {
            return Velmora::Err{fmt::format("bundle {} is listed twice", bundle.name)};
        }
        // A missing list means no dependencies; one that is there but is no array, null included,
        // is refused.
        if (const auto deps = item.find("dependencies"); deps != item.end()) {
            if (!deps->is_array()) return Velmora::Err{fmt::format("bundle {} has a bad dependency list", bundle.name)};
            for (const auto& dependency : *deps) {
                if (!dependency.is_string())
                    return Velmora::Err{fmt::format("bundle {} has a bad dependency", bundle.name)};
                bundle.dependencies.push_back(dependency.get<std::string>());
            }
        }
        manifest.bundles.push_back(std::move(bundle));
    }
    // For each bundle, the indexes of those it needs. Filled in a second pass because a dependency
    // may be listed after the bundle that names it.
    std::vector<std::vector<size_t>> needs(manifest.bundles.size());
    for (size_t i = 0; i < manifest.bundles.size(); ++i) {
        for (const std::string& dependency : manifest.bundles[i].dependencies) {
            // Dependencies keep their spelling in the manifest but match whatever their case.
            const auto found = indexOf.find(ToLower(dependency));
            if (found == indexOf.end()) {
                return Velmora::Err{
                    fmt::format("bundle {} needs {}, which is not listed", manifest.bundles[i].name, dependency)};
            }
            // A bundle naming itself needs nothing more.
            if (found->second != i) needs[i].push_back(found->second);
        }
    }
    if (auto circle = FindCircle(needs); !circle.empty()) {
        std::string path;
        for (size_t index : circle) path += (path.empty() ? "" : " → ") + manifest.bundles[index].name;
        return Velmora::Err{fmt::format("bundles {} depend on each other in a circle", path)};
    }
    return manifest;
}

std::string ContentHash(std::string_view bytes) {
    std::string hex;
    // The padding matters: byte 0x0a must give "0a", or the text would fall short of the 32 digits
    // IsHash asks for.
    for (const uint8_t byte : Md5(bytes)) hex += fmt::format("{:02x}", byte);
    return hex;
}

}  // namespace Loam::AssetBundle
