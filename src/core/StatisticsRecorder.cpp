/*
 * Loads the statistics once when the singleton is created, adds to them in memory during play and
 * writes them back on request. Read leaves a reason in unreadableReason_ when the file was there
 * but could not be used, and Write looks at that reason before it replaces anything. Played runs
 * often with small amounts, so it passes on whole seconds and carries the rest.
 */
#include "core/StatisticsRecorder.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/Log.h"
#include "platform/Runtime.h"

namespace CommonLibrary {
namespace {

spdlog::logger& Logger() { return Velmora::Log::Get("core"); }

}  // namespace

StatisticsRecorder& StatisticsRecorder::Instance() { return Velmora::Runtime::Current().Singleton<StatisticsRecorder>(); }

void StatisticsRecorder::OnSingletonCreated() { Read(); }

void StatisticsRecorder::Read() {
    const auto& data = Velmora::Runtime::Current().Data();
    const std::string path = data.PathOf(kFileName).string();
    auto text = data.Read(kFileName);
    // Three outcomes: an error, a success without text (no file yet) and a success with text. Only
    // a failure may set unreadableReason_, because Write takes it as the sign to keep the old
    // file.
    if (text && !*text) {
        Logger().info("no statistics in {} yet: they start from zero", path);
        return;
    }
    if (text) {
        auto read = Statistics::FromJson(**text);
        if (read) {
            figures_ = std::move(read).value();
            return;
        }
        unreadableReason_ = read.error();
    } else {
        unreadableReason_ = text.error();
    }
    Logger().error("the statistics in {} do not read ({}): they start from zero, the file is kept aside", path,
                   unreadableReason_);
}

void StatisticsRecorder::Played(double seconds, Velmora::DateTime now) {
    // Written as a negated test so that NaN is turned away as well as zero and negative times.
    if (!(seconds > 0)) return;
    pendingSeconds_ += seconds;
    // With 0.75 pending, a frame of 0.5 makes 1.25: one second is counted and 0.25 stays for
    // later.
    const double whole = std::floor(pendingSeconds_);
    pendingSeconds_ -= whole;
    figures_.CountPlay(static_cast<Statistics::Count>(whole), now.Ticks() / Velmora::TimeSpan::kTicksPerDay);
}

Velmora::Result<void> StatisticsRecorder::Write() {
    const auto& data = Velmora::Runtime::Current().Data();
    // Once keptAside_ is set, later saves skip this step; otherwise the good file written by the
    // save before would be moved aside too.
    if (!unreadableReason_.empty() && keptAside_.empty() && data.Exists(kFileName)) {
        const auto suffix = fmt::format("unreadable-{}", Velmora::Runtime::Current().Now().Ticks());
        auto kept = data.KeepAside(kFileName, suffix);
        if (!kept) {
            Logger().error("the unreadable statistics stay where they are, and are not written over: {}",
                           kept.error());
            return Velmora::Err{kept.error()};
        }
        keptAside_ = *kept;
        Logger().warn("the unreadable statistics were kept aside as {}", keptAside_.string());
    }
    // The save before it was the durable write; the figures may fall one save behind after a power cut.
    auto written = data.WriteAtomic(kFileName, figures_.ToJson(), Velmora::DataDirectory::Durability::Lazy);
    if (!written) Logger().error("the statistics were not written: {}", written.error());
    return written;
}

}  // namespace CommonLibrary
