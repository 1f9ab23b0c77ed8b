/*
 * Gives each subsystem name its own spdlog logger, while all of them share one pair of sinks: a
 * terminal sink that strips rich-text tags and a ring of the last 256 messages. The loggers are
 * created at trace level, so the sinks' own levels decide what is kept. Recent reads the ring;
 * ClearRecent swaps in a new one and points the registered loggers at it.
 */
#include "platform/Log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <mutex>

namespace Velmora::Log {

std::string WithoutMarkup(std::string_view text) {
    static constexpr std::array<std::string_view, 8> kTags = {"<color=", "</color>", "<size=", "</size>",
                                                              "<b>",     "</b>",     "<i>",    "</i>"};
    std::string out;
    out.reserve(text.size());
    size_t at = 0;
    // One pass, left to right: "<b>Hi</b> a<b" comes out as "Hi a<b", since the last piece is no
    // complete tag.
    while (at < text.size()) {
        bool skipped = false;
        if (text[at] == '<') {
            for (const std::string_view tag : kTags) {
                if (text.substr(at, tag.size()) != tag) continue;
                // "<color=red>" runs to its '>'; the others are whole as they stand.
                const size_t end = tag.back() == '=' ? text.find('>', at) : at + tag.size() - 1;
                // An opening tag with no '>' is ordinary text; its '<' is copied below, which also
                // keeps the loop moving.
                if (end == std::string_view::npos) break;
                at = end + 1;
                skipped = true;
                break;
            }
        }
        if (!skipped) out += text[at++];
    }
    return out;
}

namespace {

// The terminal shows what the rich text means, not its tags: the colour sink already shows an error
// in red. The ring of recent lines keeps each message as it was written.
class PlainTerminalSink : public spdlog::sinks::base_sink<std::mutex> {
public:
    explicit PlainTerminalSink(std::shared_ptr<spdlog::sinks::stderr_color_sink_mt> terminal)
        : terminal_(std::move(terminal)) {}

protected:
    void sink_it_(const spdlog::details::log_msg& message) override {
        const std::string_view payload(message.payload.data(), message.payload.size());
        if (payload.find('<') == std::string_view::npos) {
            terminal_->log(message);
            return;
        }
        const std::string plain = WithoutMarkup(payload);
        spdlog::details::log_msg copy = message;
        // The payload is a view, so `plain` must outlive the log call. A copy is changed because
        // the ring receives the same message.
        copy.payload = spdlog::string_view_t(plain.data(), plain.size());
        terminal_->log(copy);
    }
    void flush_() override { terminal_->flush(); }

private:
    std::shared_ptr<spdlog::sinks::stderr_color_sink_mt> terminal_;
};

struct Sinks {
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> ring = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(256);
    std::shared_ptr<spdlog::sinks::stderr_color_sink_mt> terminal = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    std::shared_ptr<PlainTerminalSink> err = std::make_shared<PlainTerminalSink>(terminal);
    Sinks() {
        ring->set_pattern("%v");
        ring->set_level(spdlog::level::trace);
        const char* level = std::getenv("VELMORA_LOG");
        // from_str turns a name it does not know into off, which silences the terminal.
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
    // The lock covers both lookup and registration: spdlog throws when a name is registered twice.
    std::lock_guard lock(mutex);
    const std::string name(subsystem);
    if (auto existing = spdlog::get(name)) return *existing;
    auto& sinks = TheSinks();
    auto logger = std::make_shared<spdlog::logger>(name, spdlog::sinks_init_list{sinks.err, sinks.ring});
    logger->set_level(spdlog::level::trace);
    spdlog::register_logger(logger);
    // spdlog's registry keeps a shared pointer, so the reference stays valid after the local one
    // goes.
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
    // Loggers hold their own pointers to the sinks; without this they would go on writing to the
    // old ring.
    spdlog::apply_all([&](const std::shared_ptr<spdlog::logger>& l) { l->sinks() = {sinks.err, sinks.ring}; });
}

}  // namespace Velmora::Log
