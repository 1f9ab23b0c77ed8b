// The game in the browser. The page (web/velmora-page.js) takes the one-tab lock and fills the save
// folder from IndexedDB before this starts; then the page's animation frames drive the game. Functions
// the page calls: the page's visibility, the back gesture, and the copy to IndexedDB when it closes;
// and, for the browser tests and anyone checking the page by hand, where a node of the interface is.
#include <emscripten.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/DataDirectory.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/headless/UiAutomation.h"
#include "platform/web/OggMusicRenderer.h"
#include "platform/web/WebBackend.h"
#include "app/GameApp.h"

namespace {

// The save folder inside the page's file system, mounted on IndexedDB by the page.
constexpr const char* kDataDir = "/velmora";
constexpr const char* kMusicDir = "/music";

EM_JS(void, TellPageStarted, (), { if (Module.velmoraStarted) Module.velmoraStarted(); });
EM_JS(void, TellPageFailed, (const char* why), { if (Module.velmoraFailed) Module.velmoraFailed(UTF8ToString(why)); });

std::unique_ptr<Velmora::Runtime> runtime;
Velmora::Web::WebBackend* backend = nullptr;

void RunFrame() { runtime->RunFrame(); }

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void velmora_page_hidden(int hidden) {
    if (backend != nullptr) backend->PageVisibilityChanged(hidden != 0);
}

EMSCRIPTEN_KEEPALIVE void velmora_back() {
    if (backend != nullptr) backend->BackRequested();
}

EMSCRIPTEN_KEEPALIVE void velmora_sync_now() {
    if (backend != nullptr) backend->SyncNow();
}

// The page's <input> over a focused field: typed text, the input method's composition (its caret at
// `cursor` characters), an editing key (EditKey's order: Backspace, Delete, Left, Right, Home, End,
// SelectAll, Paste, Submit).
EMSCRIPTEN_KEEPALIVE void velmora_text_typed(const char* text) {
    if (backend != nullptr) backend->TextTyped(text);
}

EMSCRIPTEN_KEEPALIVE void velmora_text_composing(const char* text, int cursor) {
    if (backend != nullptr) backend->TextComposing(text, cursor);
}

EMSCRIPTEN_KEEPALIVE void velmora_text_key(int key, int extend) {
    if (backend == nullptr || key < 0 || key > static_cast<int>(Velmora::EditKey::Submit)) return;
    backend->TextKey(static_cast<Velmora::EditKey>(key), extend != 0);
}

// Where a tap on the node at `path` lands on the page, as JSON: {"x":…,"y":…} in CSS pixels from the
// canvas's top left, or {"error":"…"} when it is missing, hidden, off the screen or covered.
EMSCRIPTEN_KEEPALIVE const char* velmora_node_point(const char* path) {
    static std::string answer;
    if (backend == nullptr) return "{\"error\":\"the game has not started\"}";
    auto point = Velmora::UiAutomation().Reachable(path, {0.5f, 0.5f});
    if (!point) {
        answer = nlohmann::json{{"error", point.error()}}.dump();
    } else {
        const Velmora::Vec2 page = backend->ToPage(*point);
        answer = nlohmann::json{{"x", page.x}, {"y", page.y}}.dump();
    }
    return answer.c_str();
}

// The node's text (as UiAutomation reads it); empty when it is missing.
EMSCRIPTEN_KEEPALIVE const char* velmora_node_text(const char* path) {
    static std::string answer;
    answer = Velmora::UiAutomation().Text(path);
    return answer.c_str();
}

}  // extern "C"

int main() {
    auto& log = Velmora::Log::Get("app");
    auto created = Velmora::Web::WebBackend::Create();
    if (!created) {
        log.error("{}", created.error());
        TellPageFailed(created.error().c_str());
        return 1;
    }
    backend = created->get();
    Velmora::DataDirectory::SetChangeObserver([] {
        if (backend != nullptr) backend->DataChanged();
    });
    Velmora::Runtime::Options options;
    options.backend = std::move(*created);
    options.dataDir = kDataDir;
    runtime = std::make_unique<Velmora::Runtime>(std::move(options));
    // The music rendered ahead travels in the page's data file.
    if (std::error_code ec; std::filesystem::is_directory(kMusicDir, ec)) {
        backend->SetMusicRenderer(std::make_shared<Velmora::Web::OggMusicRenderer>(kMusicDir));
    } else {
        log.warn("no music in this build of the page");
    }
    Velmora::StartGame();
    TellPageStarted();
    // 0: the browser's animation frames; the runtime stays when main returns.
    emscripten_set_main_loop(&RunFrame, 0, 0);
    return 0;
}
