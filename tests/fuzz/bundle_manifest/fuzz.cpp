// The manifest bundle as the resource server or the data folder hands it over: the bundle reader and the
// manifest reader either refuse it with a reason or give bundles whose names stay inside the bundle
// folder, whose hashes are 32 digits and whose needs are all listed (so the loader never asks for an
// address the manifest does not name).
#include <cstdint>
#include <string_view>

#include "../FuzzCheck.h"
#include "content/BundleArchive.h"

namespace {

using Velmora::Fuzz::Broken;

void CheckManifest(std::string_view text) {
    using namespace Loam::AssetBundle;
    const auto manifest = ParseManifest(text);
    if (!manifest) {
        if (manifest.error().empty()) Broken("a manifest refused without a reason");
        return;
    }
    for (const ManifestBundle& bundle : manifest->bundles) {
        if (!IsPlainBundleName(bundle.name)) Broken("a bundle name that leaves the folder");
        if (bundle.hash.size() != 32) Broken("a hash that is not 32 digits");
        for (const std::string& need : manifest->GetAllDependencies(bundle.name)) {
            if (manifest->Find(need) == nullptr) Broken("a need that is not listed");
            if (need == bundle.name) Broken("a bundle that needs itself");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The input is tried both as the manifest bundle and as the manifest's JSON on its own.
    const auto bundle = Loam::AssetBundle::ReadBundle(bytes);
    if (!bundle && bundle.error().empty()) Broken("a bundle refused without a reason");
    if (bundle) {
        if (const auto* file = bundle->Find(Loam::AssetBundle::kManifestFileName)) CheckManifest(file->content);
    }
    CheckManifest(bytes);
    return 0;
}
