/*
 * Loads assets from packed bundles, fetching one bundle at a time from a per-frame tick.
 * Initialize fetches the manifest, and until it has been read, requests wait in a queue. Frame
 * then turns each into a reference-counted cache entry, with the bundles it depends on listed
 * ahead of it, and fetches the first unfinished entry. PollBundle ends in Succeed, which runs the
 * waiting callbacks, or in Fail, which halts fetching until a retry handler decides. Callbacks may
 * release this back-end, so code that goes on after one tests the owner token first.
 */
#include "content/AssetLoaderFromBundles.h"

#include <fmt/format.h>

#include <algorithm>

#include "content/AssetBundleUtil.h"
#include "content/BundleAssets.h"
#include "platform/Runtime.h"
#include "presentation/sound/SoundData.h"

namespace Loam::AssetBundle {

namespace {

// Runs a caller's callback; what it throws must not stop the loader's own bookkeeping.
template <class F, class... Args>
void RunGuarded(const F& callback, Args&&... args) {
    // An unset callback is skipped quietly; calling it would throw and be logged as the caller's
    // fault.
    if (!callback) return;
    try {
        callback(std::forward<Args>(args)...);
    } catch (...) {
        LogLoadError("Exception", "a caller's callback threw");
    }
}

// One asset can be asked for as different types, and each needs its own made object. The name is
// lowercased so that "Icon" and "icon" share one record; the line break keeps name and type apart.
std::string MadeKey(std::type_index type, const std::string& assetName) {
    return ToLower(assetName) + "\n" + type.name();
}

// A bundle's files, then those of the bundles it needs; the lookup holds them while it lives.
BundleAssets::FileLookup FilesOf(const CachedAssetBundleData& entry) {
    // The bundle's own archive comes first, so its file wins when a dependency holds one of the
    // same name.
    std::vector<std::shared_ptr<const BundleArchive>> archives{entry.bundle};
    for (const auto& dependency : entry.dependenciesAssets) {
        // A dependency has no archive if it failed or was released; the lookup then goes on
        // without it.
        if (dependency->bundle) archives.push_back(dependency->bundle);
    }
    // Holding the archives themselves, not the entry, lets an asset still being made read its
    // files after the bundle is unloaded.
    return [archives = std::move(archives)](std::string_view name) -> const BundleFile* {
        for (const auto& archive : archives) {
            if (const BundleFile* file = archive->Find(name)) return file;
        }
        return nullptr;
    };
}

// "ui/icons/gold" gives "gold"; a path without a slash is returned whole.
std::string AssetPart(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// All progress comes from this tick; no other method advances a fetch.
AssetLoaderFromBundles::AssetLoaderFromBundles() {
    Velmora::Runtime::Current().Frames().EveryFrame(owner_, [this] { Frame(); });
}

AssetLoaderFromBundles::~AssetLoaderFromBundles() = default;

void AssetLoaderFromBundles::Initialize(std::function<void()> completedEvent,
                                        std::function<void(const AssetBundleException&)> errorEvent) {
    // With the manifest at hand the callback runs inside this call, not on a later frame.
    if (manifest_) {
        RunGuarded(completedEvent);
        return;
    }
    const std::string& folder = AssetBundleUtil::PlatformFolderForAssetBundles();
    const std::string address =
        UrlCombine(AssetBundleUtil::PlatformBaseUrl(), folder + AssetLoader::Config().filenameExtension);
    manifestCompleted_ = std::move(completedEvent);
    manifestError_ = std::move(errorEvent);
    manifestFetch_ = StartFetch(address, std::string(), true);
}

// Runs one of the two stored callbacks once the fetch is done. On failure the manifest stays
// unset, so queued requests keep waiting until a later Initialize succeeds.
void AssetLoaderFromBundles::PollManifest() {
    if (manifestFetch_ == nullptr || !manifestFetch_->IsDone()) return;
    auto bytes = manifestFetch_->Take();
    manifestFetch_.reset();
    // Both callbacks are moved out before either runs, so one that calls Initialize again can
    // store new ones without disturbing this pass.
    auto completed = std::move(manifestCompleted_);
    auto error = std::move(manifestError_);
    if (!bytes) {
        LogLoadError(ErrorMessage(bytes.error()), "manifest");
        return RunGuarded(error, AssetBundleException(bytes.error()));
    }
    // A failed transfer reports its own kind above; from here on an unreadable bundle, a missing
    // manifest file and an unparsable one are all reported as Null, and the log tells them apart.
    auto bundle = ReadBundle(*bytes);
    if (!bundle) {
        LogLoadError(ErrorMessage(ErrorType::Null), "manifest", bundle.error());
        return RunGuarded(error, AssetBundleException(ErrorType::Null));
    }
    const BundleFile* file = bundle->Find(kManifestFileName);
    auto manifest = file == nullptr ? Velmora::Result<AssetBundleManifest>(Velmora::Err{std::string("no manifest")})
                                    : ParseManifest(file->content);
    if (!manifest) {
        LogLoadError(ErrorMessage(ErrorType::Null), "manifest", manifest.error());
        return RunGuarded(error, AssetBundleException(ErrorType::Null));
    }
    // Set before the callback, which may rely on the manifest being ready.
    manifest_ = std::move(*manifest);
    RunGuarded(completed);
}

// Queues the request even when the manifest is ready, so no callback runs inside the caller's own
// call. The queued function runs once, which is why it may move the callbacks out of the request.
void AssetLoaderFromBundles::Load(AssetRequest request) {
    manifestLoadedEvent_.push_back([this, request = std::move(request)]() mutable {
        const std::string name = ToLower(request.assetBundleName);
        const std::string assetName =
            request.assetName.empty() ? AssetPart(request.assetBundleName) : request.assetName;
        auto onLoaded = std::move(request.onLoaded);
        auto onError = std::move(request.onError);
        const bool autoUnload = request.isAutoUnload;
        const auto type = request.type;
        std::weak_ptr<const void> alive = owner_.Token();
        Request(
            name,
            [this, alive, name, assetName, type, autoUnload, onLoaded, onError] {
                // Looked up again by name because an earlier callback for the same bundle may have
                // unloaded it; a missing entry then ends as a Null error.
                auto entry = FindEntry(name);
                const BundleFile* file = entry && entry->bundle ? entry->bundle->Find(assetName) : nullptr;
                // The single exit for a request whose bundle has loaded: a null asset becomes an
                // error, so the caller gets one callback or the other.
                auto deliver = [name, assetName, onLoaded, onError](std::shared_ptr<const void> asset) {
                    if (asset != nullptr) return RunGuarded(onLoaded, asset);
                    LogLoadError("Null", name, assetName);
                    RunGuarded(onError, AssetBundleException(ErrorType::Null));
                };
                if (file == nullptr) {
                    deliver(nullptr);
                } else if (auto made = entry->madeAssets.find(MadeKey(type, assetName));
                           made != entry->madeAssets.end()) {
                    deliver(made->second);
                } else {
                    // The record, made once per bundle: its pictures are registered only the first time.
                    // A track is not kept: its decoded samples are large, and the rendered music's disk
                    // cache makes it again quickly.
                    std::weak_ptr<CachedAssetBundleData> weakEntry = entry;
                    const bool keep = type != typeid(Velmora::BgmDataAsset);
                    BundleAssets::Make(
                        type, assetName, *file, FilesOf(*entry),
                        [weakEntry, keep, key = MadeKey(type, assetName), deliver](std::shared_ptr<const void> asset) {
                            auto kept = weakEntry.lock();
                            // Making may finish after the entry has gone, hence the weak pointer.
                            // A failed result is not kept, so the next request tries again.
                            if (keep && kept && asset != nullptr) kept->madeAssets.emplace(key, asset);
                            deliver(std::move(asset));
                        });
                }
                // Gives back the reference Request took. The delivery above may have run caller
                // code that released this back-end, so the token is tested first.
                if (autoUnload && !alive.expired()) UnloadAsset(name, false);
            },
            [this, alive, name, onError](const AssetBundleException& exception) {
                // A failed request holds no reference, so its caller has nothing to unload.
                if (!alive.expired()) UnloadAsset(name, false);
                RunGuarded(onError, exception);
            },
            request.retryHandlingEvent);
    });
}

// Both names are lowercased, so callers may pass any case.
std::shared_ptr<CachedAssetBundleData> AssetLoaderFromBundles::FindEntry(const std::string& name) const {
    const std::string lower = ToLower(name);
    for (const auto& entry : cachedAssetList_) {
        if (ToLower(entry->AssetBundleName) == lower) return entry;
    }
    return nullptr;
}

// Adds one reference to the bundle and arranges its callbacks, creating the entry if needed. It
// reads the manifest without a check, which holds because Frame runs the queue only once the
// manifest is there.
std::shared_ptr<CachedAssetBundleData> AssetLoaderFromBundles::Request(
    const std::string& name, std::function<void()> onCompleted,
    std::function<void(const AssetBundleException&)> onError, const RetryHandlingDelegate& retry) {
    if (auto existing = FindEntry(name)) {
        // Dependencies are not counted again: the entry took one reference on each when it was
        // created and returns them when it is dropped.
        ++existing->ReferenceCount;
        if (existing->IsLoadCompleted()) {
            // For a finished entry the callback runs before this method returns.
            RunGuarded(onCompleted);
        } else {
            existing->CompletedEvent.push_back(std::move(onCompleted));
            existing->ErrorEvent.push_back(std::move(onError));
        }
        return existing;
    }
    std::vector<std::shared_ptr<CachedAssetBundleData>> dependencies;
    for (const std::string& dependency : manifest_->GetAllDependencies(name)) {
        // Dependencies enter the list before the entry itself, and Frame takes the first
        // unfinished one. If A needs B and C, the order is B, C, A. They share the requester's
        // error callback, so a failing dependency reports to it too, while its success reports
        // nothing.
        dependencies.push_back(Request(
            dependency, [] {}, onError, retry));
    }
    auto entry = std::make_shared<CachedAssetBundleData>();
    entry->AssetBundleName = name;
    entry->dependenciesAssets = std::move(dependencies);
    entry->CompletedEvent.push_back(std::move(onCompleted));
    entry->ErrorEvent.push_back(std::move(onError));
    entry->RetryHandlingEvent = retry;
    cachedAssetList_.push_back(entry);
    return entry;
}

void AssetLoaderFromBundles::Frame() {
    PollManifest();
    if (!manifest_) return;
    // Requests made while the queue runs them wait for the next frame.
    auto waiting = std::move(manifestLoadedEvent_);
    manifestLoadedEvent_.clear();
    std::weak_ptr<const void> alive = owner_.Token();
    for (auto& run : waiting) {
        run();
        // A queued request for a finished bundle runs its callback at once, and that may destroy
        // this object; nothing of it may be touched afterwards.
        if (alive.expired()) return;
    }
    previousAsset_ = loadingAsset_;
    // One fetch at a time, and none while a failure awaits its decision.
    if (loadingAsset_ == nullptr && !exception_) {
        const auto next = std::find_if(cachedAssetList_.begin(), cachedAssetList_.end(),
                                       [](const auto& entry) { return !entry->IsLoadCompleted(); });
        if (next != cachedAssetList_.end()) {
            loadingAsset_ = *next;
            loadingAsset_->IsStartLoading = true;
            const AssetBundleConfig& config = AssetLoader::Config();
            const std::string hash = manifest_->GetAssetBundleHash(loadingAsset_->AssetBundleName);
            std::string file = ToLower(loadingAsset_->AssetBundleName);
            // The hash makes the address change with the content. Bundle "Chara/A" with hash "9f"
            // and extension ".ab" becomes "chara/a_9f.ab", or "chara/a.ab" with the option off.
            if (config.isAppendHashName) file = fmt::format("{0}_{1}", file, hash);
            file += config.filenameExtension;
            // Starting at -1 makes a first reading of 0 count as a change.
            lastProgress_ = -1;
            lastProgressAt_ = std::chrono::steady_clock::now();
            fetch_ = StartFetch(UrlCombine(AssetBundleUtil::PlatformBaseUrl(), file), hash, false);
        }
    }
    PollBundle();
}

void AssetLoaderFromBundles::PollBundle() {
    if (fetch_ == nullptr || loadingAsset_ == nullptr) return;
    // A copy is needed: Succeed and Fail take the entry by reference, and ClearInFlight empties
    // the member while they still use it.
    auto entry = loadingAsset_;
    entry->Progress = fetch_->Progress();
    if (fetch_->IsDone()) {
        auto bytes = fetch_->Take();
        fetch_.reset();
        if (bytes) return Succeed(entry, std::move(*bytes));
        return Fail(entry, bytes.error());
    }
    // Stalled in wall-clock time: a game stepped faster or slower than the clock waits as long for
    // the server.
    const auto now = std::chrono::steady_clock::now();
    if (entry->Progress != lastProgress_) {
        lastProgress_ = entry->Progress;
        lastProgressAt_ = now;
        return;
    }
    // Measured from the last change in progress, not from the start. At the default 30 seconds, a
    // transfer that moves every 20 seconds goes on, while one silent for 30 is given up.
    if (now - lastProgressAt_ >= std::chrono::duration<double>(AssetLoader::Config().timeOutSeconds)) {
        fetch_.reset();  // abandons the transfer
        Fail(entry, ErrorType::Timeout);
    }
}

// Unreadable bytes go through Fail like a broken transfer, so the retry handler is asked about
// them too.
void AssetLoaderFromBundles::Succeed(const std::shared_ptr<CachedAssetBundleData>& entry, std::string bytes) {
    auto bundle = ReadBundle(bytes);
    if (!bundle) {
        LogLoadError("Null", entry->AssetBundleName, bundle.error());
        return Fail(entry, ErrorType::Null);
    }
    ClearInFlight();
    // Released while it was on its way: nobody wants it any more.
    if (entry->IsReleased()) return;
    // Must be set before the callbacks run, since they look up their files in it.
    entry->bundle = std::make_shared<const BundleArchive>(std::move(*bundle));
    // Moved out first because a callback may unload this very bundle, which clears the entry's
    // lists during the loop. After the loop no member is used, as a callback may also have
    // released the back-end.
    auto completed = std::move(entry->CompletedEvent);
    entry->CompletedEvent.clear();
    entry->ErrorEvent.clear();
    for (const auto& callback : completed) RunGuarded(callback);
}

void AssetLoaderFromBundles::ClearInFlight() {
    loadingAsset_ = nullptr;
    fetch_.reset();
}

// Records the failure, then hands the handler three actions of which one takes effect. The handler
// may call it later, for instance after asking the player; until then the recorded failure keeps
// Frame from starting another fetch.
void AssetLoaderFromBundles::Fail(const std::shared_ptr<CachedAssetBundleData>& entry, ErrorType type) {
    exception_ = AssetBundleException(type);
    LogLoadError(exception_->Message(), entry->AssetBundleName);
    // A copy, because the actions clear the member while callbacks still need the value.
    const AssetBundleException exception = *exception_;

    // Exactly one decision counts, and none after the back-end is gone.
    auto decided = std::make_shared<bool>(false);
    std::weak_ptr<const void> alive = owner_.Token();
    // The flag is shared, so copies of the three actions all see the first decision.
    auto decide = [decided, alive] {
        if (*decided || alive.expired()) return false;
        *decided = true;
        return true;
    };
    auto deliver = [entry, exception] {
        entry->isError = true;
        // Moved out because an error callback from Load unloads its bundle, and that clears this
        // list.
        auto errors = std::move(entry->ErrorEvent);
        entry->ErrorEvent.clear();
        entry->CompletedEvent.clear();
        for (const auto& callback : errors) RunGuarded(callback, exception);
    };
    // Leaves the entry and its waiting callbacks in the list, unfinished, so a following Frame
    // fetches it again.
    auto retry = [this, decide, entry] {
        if (!decide()) return;
        exception_.reset();
        entry->IsStartLoading = false;
        ClearInFlight();
    };
    // Gives up the whole back-end: the failed entry's requesters are told, all entries are
    // released and the facade drops this object.
    auto error = [this, decide, deliver, entry, alive] {
        if (!decide()) return;
        deliver();
        if (alive.expired()) return;
        LogLoadError("Error", entry->AssetBundleName);
        ClearInFlight();
        exception_.reset();
        ReleaseAll();
        AssetLoader::ReleaseLoader(this);  // the back-end is gone after this line
    };
    // Drops this one entry and lets loading go on with the rest.
    auto ignore = [this, decide, deliver, entry, alive] {
        if (!decide()) return;
        deliver();
        if (alive.expired()) return;
        LogLoadError("Ignore", entry->AssetBundleName);
        std::erase(cachedAssetList_, entry);
        ClearInFlight();
        exception_.reset();
    };
    // The request's own handler comes before the general one; with neither, the failure counts as
    // final.
    RetryHandlingDelegate handler =
        entry->RetryHandlingEvent ? entry->RetryHandlingEvent : AssetLoader::RetryHandlingEvent();
    if (!handler) return error();
    handler(exception, retry, error, ignore);
}

// Gives back one reference. A bundle requested twice stays after the first call (2 to 1) and goes
// at the second (1 to 0); a forced release drops it whatever the count.
void AssetLoaderFromBundles::UnloadAsset(const std::string& assetBundleName, bool isForceRelease) {
    auto entry = FindEntry(assetBundleName);
    if (entry == nullptr) return;
    --entry->ReferenceCount;
    if (entry->ReferenceCount > 0 && !isForceRelease) return;
    entry->ReferenceCount = 0;
    // Removed before its dependencies are handled, so a circular dependency finds no entry and the
    // recursion ends.
    std::erase(cachedAssetList_, entry);
    // Never forced, so a dependency shared with another bundle loses one reference and stays.
    for (const auto& dependency : entry->dependenciesAssets) UnloadAsset(dependency->AssetBundleName, false);
    entry->CompletedEvent.clear();
    entry->ErrorEvent.clear();
    // Assets already handed out are copies and stay with their holders.
    entry->bundle.reset();
}

void AssetLoaderFromBundles::ReleaseAll() {
    // Works on a copy because UnloadAsset erases from the list. An entry already dropped as a
    // dependency is simply not found.
    const auto entries = cachedAssetList_;
    for (const auto& entry : entries) UnloadAsset(entry->AssetBundleName, true);
    cachedAssetList_.clear();
    // Without the manifest, Frame does nothing until Initialize has fetched it again.
    manifest_.reset();
    manifestLoadedEvent_.clear();
    ClearInFlight();
}

bool AssetLoaderFromBundles::IsLoading() const {
    // Queued requests have no entry yet, so they are counted separately; a manifest fetch alone
    // does not count as loading.
    if (!manifestLoadedEvent_.empty()) return true;
    return std::any_of(cachedAssetList_.begin(), cachedAssetList_.end(),
                       [](const auto& entry) { return !entry->IsLoadCompleted(); });
}

}  // namespace Loam::AssetBundle
