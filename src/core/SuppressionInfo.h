/*
 * Keeps one enemy's id, cool-down end and win count. The field list below is expanded for both the
 * accessors and the members, so a field is added or renamed in that one place.
 */
#pragma once
// One suppression enemy's cool-down and wins.
#include "core/RecordFields.h"

namespace CommonLibrary {

// The last argument is the stem of the accessor names: CooltimeEnd gives SetCooltimeEndTime and
// CooltimeEndDateTime.
#define VELMORA_SUPPRESSIONINFO_FIELDS(F)         \
    F(Int, Masked, id, Id)                        \
    F(Time, Masked, cooltimeEndTime, CooltimeEnd) \
    F(Int, Masked, beatCount, BeatCount)

class SuppressionInfo {
public:
    SuppressionInfo() = default;
    SuppressionInfo(int enemyId, int64_t cooltimeEndTicks, int beats) {
        // The fields are masked, so values go in through the setters.
        SetId(enemyId);
        SetCooltimeEndTime(cooltimeEndTicks);
        SetBeatCount(beats);
    }

    VELMORA_SUPPRESSIONINFO_FIELDS(VELMORA_RECORD_ACCESSORS)
    VELMORA_RECORD_JSON_DECL(SuppressionInfo)

    void UpdateCooltimeEndTime(int64_t ticks) { SetCooltimeEndTime(ticks); }
    void IncrementBeatCount() { SetBeatCount(Fields::CountUp(BeatCount())); }
    bool IsWithInCooltime() const;
    // Negative once the cool-down has ended.
    Velmora::TimeSpan RestTime() const;

private:
    VELMORA_SUPPRESSIONINFO_FIELDS(VELMORA_RECORD_MEMBER)
};

}  // namespace CommonLibrary
