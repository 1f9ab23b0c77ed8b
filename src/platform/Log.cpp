/*
 * Hands out named loggers that share one stderr sink and one 256-message ring. Get creates a
 * logger on first request and finds it in spdlog's registry afterwards. Recent copies text out of
 * the ring, and ClearRecent swaps the ring for an empty one.
 */
#include "platform/Log.h"

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <cstdlib>
#include <memory>
#include <mutex>

namespace Velmora::Log {
namespace {

struct Sinks {
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> ring = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(256);
    std::shared_ptr<spdlog::sinks::stderr_color_sink_mt> err = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    Sinks() {
        ring->set_pattern("%v");
        ring->set_level(spdlog::level::trace);
        // Loggers pass everything from trace up, so the filtering happens here in the sinks. A
        // level name spdlog doesn't recognise parses as off, which silences stderr but not the
        // ring.
        const char* level = std::getenv("VELMORA_LOG");
        err->set_level(level ? spdlog::level::from_str(level) : spdlog::level::warn);
    }
};

Sinks& TheSinks() {
    static Sinks sinks;
    return sinks;
}

}  // namespace

spdlog::logger& Get(std::string_view subsystem) {
    static std::mutex mutex;
    // Held across lookup and registration: spdlog throws when a name is registered twice.
    std::lock_guard lock(mutex);
    const std::string name(subsystem);
    if (auto existing = spdlog::get(name)) return *existing;
    auto& sinks = TheSinks();
    auto logger = std::make_shared<spdlog::logger>(name, spdlog::sinks_init_list{sinks.err, sinks.ring});
    logger->set_level(spdlog::level::trace);
    spdlog::register_logger(logger);
    return *logger;
}

std::vector<std::string> Recent() {
    std::vector<std::string> lines = TheSinks().ring->last_formatted();
    // The formatter ends each message with a line end; callers compare the text alone.
    for (auto& line : lines) {
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    }
    return lines;
}

void ClearRecent() {
    auto& sinks = TheSinks();
    sinks.ring = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(256);
    sinks.ring->set_pattern("%v");
    // Loggers hold their own pointers to the old ring; without this they would keep filling one
    // that Recent no longer reads.
    spdlog::apply_all([&](const std::shared_ptr<spdlog::logger>& l) { l->sinks() = {sinks.err, sinks.ring}; });
}

}  // namespace Velmora::Log
