/*
 * Counts the ads shown per placement for one calendar day, keeps the time of the last video, and
 * answers whether another ad may be shown. The public questions and Record go through MoveTo,
 * which loads the stored counts once and zeroes them when the day differs. Allows only decides;
 * Record is what counts a showing and writes the file. A file that does not read is set aside
 * before new counts replace it.
 */
#include "services/AdFrequencyLedger.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/Runtime.h"

namespace Velmora {
namespace {

// ToJson writes this number and FromJson refuses any other, so a change of format needs both sides
// changed.
constexpr int kVersion = 1;

spdlog::logger& Logger() { return Log::Get("services"); }

}  // namespace

std::string AdFrequencyLedger::ToJson() const {
    nlohmann::ordered_json root;
    root["version"] = kVersion;
    root["day"] = day_;
    nlohmann::ordered_json shown = nlohmann::ordered_json::object();
    for (const AdPlacement placement : kAdPlacements) shown[std::string(KeyOf(placement))] = shown_[IndexOf(placement)];
    root["shown"] = std::move(shown);
    // Null stands for no video yet; FromJson takes null and a missing key alike.
    root["lastVideoTicks"] = lastVideoTicks_ ? nlohmann::ordered_json(*lastVideoTicks_) : nlohmann::ordered_json();
    return root.dump(2) + "\n";
}

// Builds a separate ledger and returns it only after the checks pass, so a refusal leaves no
// half-read counts. The reason goes to `why` when one is given.
std::optional<AdFrequencyLedger> AdFrequencyLedger::FromJson(std::string_view text, std::string* why) {
    auto fail = [why](std::string reason) -> std::optional<AdFrequencyLedger> {
        if (why != nullptr) *why = std::move(reason);
        return std::nullopt;
    };
    // With exceptions switched off, malformed text comes back as a discarded value, tested next.
    const auto root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return fail("not a JSON object");
    if (root.value("version", 0) != kVersion) return fail("an unknown version");
    AdFrequencyLedger ledger;
    if (!root.contains("day") || !root["day"].is_number_integer()) return fail("no day");
    ledger.day_ = root["day"].get<int64_t>();
    if (!root.contains("shown") || !root["shown"].is_object()) return fail("no counts");
    for (const auto& [key, value] : root["shown"].items()) {
        const auto placement = PlacementOfKey(key);
        if (!placement) return fail(fmt::format("an unknown placement {}", key));
        // Counts up to ten times the highest daily limit are accepted, so one above the current
        // cap still loads.
        if (!value.is_number_integer() || value.get<int64_t>() < 0 || value.get<int64_t>() > AdCaps::kMaxDailyLimit * 10) {
            return fail(fmt::format("a count of {} out of range", key));
        }
        ledger.shown_[IndexOf(*placement)] = value.get<int>();
    }
    if (root.contains("lastVideoTicks") && !root["lastVideoTicks"].is_null()) {
        if (!root["lastVideoTicks"].is_number_integer()) return fail("lastVideoTicks is not a time");
        ledger.lastVideoTicks_ = root["lastVideoTicks"].get<int64_t>();
    }
    ledger.loaded_ = true;
    return ledger;
}

void AdFrequencyLedger::LoadOnce() {
    if (loaded_) return;
    // Set before reading, so a failed read is not tried again at each call.
    loaded_ = true;
    const auto& data = Runtime::Current().Data();
    auto text = data.Read(kFileName);
    // The read succeeded but there is no content: the ledger starts fresh, with nothing to keep
    // aside.
    if (text && !*text) return;
    std::string why;
    if (text) {
        if (auto read = FromJson(**text, &why)) {
            *this = std::move(*read);
            return;
        }
    } else {
        why = text.error();
    }
    unreadable_ = true;
    Logger().error("the ad counts in {} do not read ({}): today starts from zero, the file is kept aside",
                   data.PathOf(kFileName).string(), why);
}

void AdFrequencyLedger::MoveTo(DateTime now) {
    LoadOnce();
    // Any different day resets the counts, an earlier one too. The last video time stays, so the
    // interval also holds across midnight.
    if (CalendarDay(now) == day_) return;
    day_ = CalendarDay(now);
    shown_.fill(0);
}

bool AdFrequencyLedger::Allows(AdPlacement placement, const AdCaps& caps, DateTime now) {
    MoveTo(now);
    if (shown_[IndexOf(placement)] >= caps.DailyLimit(placement)) return false;
    // Interstitials are bound by the daily limit alone; the interval applies to the other
    // placements once a video time is known.
    if (placement == AdPlacement::Interstitial || !lastVideoTicks_) return true;
    const int64_t since = now.Ticks() - *lastVideoTicks_;
    // A negative difference means the clock was set back; it is allowed, as the wait could
    // otherwise last until the old time returns. With an interval of 60 seconds, 59 is refused and
    // 60 passes.
    return since < 0 || since >= static_cast<int64_t>(caps.minIntervalSeconds) * TimeSpan::kTicksPerSecond;
}

int AdFrequencyLedger::ShownToday(AdPlacement placement, DateTime now) {
    MoveTo(now);
    return shown_[IndexOf(placement)];
}

void AdFrequencyLedger::Record(AdPlacement placement, DateTime now) {
    MoveTo(now);
    ++shown_[IndexOf(placement)];
    if (placement != AdPlacement::Interstitial) lastVideoTicks_ = now.Ticks();
    const auto& data = Runtime::Current().Data();
    if (unreadable_ && data.Exists(kFileName)) {
        auto kept = data.KeepAside(kFileName, fmt::format("unreadable-{}", now.Ticks()));
        if (!kept) {
            Logger().error("the unreadable ad counts stay where they are, and are not written over: {}", kept.error());
            // Leaves unreadable_ set, so the next Record tries again; meanwhile the count goes on
            // in memory.
            return;
        }
        Logger().warn("the unreadable ad counts were kept aside as {}", kept->string());
    }
    unreadable_ = false;
    if (auto written = data.WriteAtomic(kFileName, ToJson()); !written) {
        Logger().error("the ad counts were not written: {}", written.error());
    }
}

}  // namespace Velmora
