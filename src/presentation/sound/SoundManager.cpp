/*
 * Plays music, effects and voices, and keeps their volumes in line with the settings and with
 * advertisements. Music uses two channels that take turns, so that a track with loop points can
 * cross-fade from its end into its loop start; CheckLoop starts that each frame once Initialize
 * has run. Effects and voices borrow idle channels from a growing pool, and positional sounds own
 * a channel each. Music volume changes over time go through Fade, which allows one running fade
 * per channel.
 */
#include "presentation/sound/SoundManager.h"

#include <algorithm>

#include "core/GameManager.h"
#include "platform/Runtime.h"
#include "services/AdManager.h"

namespace Velmora {
namespace {

const CommonLibrary::SettingInfo& Settings() { return CommonLibrary::GameManager::Instance().SettingInfo(); }

AudioOutput& Output() { return Runtime::Current().Platform().Audio(); }

}  // namespace

SoundManager& SoundManager::Instance() { return Runtime::Current().Singleton<SoundManager>(); }

SoundManager::SoundManager() = default;

SoundManager::~SoundManager() = default;

void SoundManager::Initialize() {
    // A second call would register the frame callbacks twice.
    if (initialized_) return;
    initialized_ = true;
    auto& frames = Runtime::Current().Frames();
    frames.EveryFrame(owner_, [this] { CheckLoop(); });
    frames.Watch<bool>(
        owner_, [] { return AdManager::Instance().IsAdShowing(); }, [this](const bool& showing) { OnAdShowingChanged(showing); });
}

// Both players are created together, so elsewhere a test of bgmSrcMain_ answers for the pair.
void SoundManager::EnsureBgmPlayers() {
    if (!bgmSrcMain_) bgmSrcMain_ = std::make_unique<SoundChannel>(Output());
    if (!bgmSrcSub_) bgmSrcSub_ = std::make_unique<SoundChannel>(Output());
}

SoundChannel* SoundManager::PlayBgm(const BgmDataAsset& bgmData, float volumeRate, float duration) {
    EnsureBgmPlayers();
    if (bgmData.endLength <= 0) {
        // A track without loop points loops as a whole.
        playingBgmData_ = bgmData;
        const float rate = bgmData.volume * volumeRate;
        // An end of 0 samples switches CheckLoop off; the channel's own loop flag does the work
        // here.
        introLengthSamples_ = endLengthSamples_ = 0;
        introLengthStartCrossFadeSamples_ = endLengthStartCrossFadeSamples_ = 0;
        if (bgmSrcMain_->Clip() == bgmData.bgm && bgmSrcMain_->IsPlaying()) return bgmSrcMain_.get();
        desirableVolume_ = Settings().BgmVolume() * rate;
        // The new track starts only when the old one has faded out. If the current channel has no
        // clip yet, Fade calls this at once.
        Fade(*CurrentBgmChannel(), 0, duration, [this, clip = bgmData.bgm, duration] {
            if (SoundChannel* other = OtherBgmChannel(); other != bgmSrcMain_.get()) other->Stop();
            bgmSrcMain_->SetClip(clip);
            bgmSrcMain_->SetLoop(true);
            bgmSrcMain_->SetVolume(0);
            bgmSrcMain_->Play();
            isBGMAudioSourceMain_ = true;
            isBGMAudioSourceSwitching_ = false;
            FadeToTarget(*bgmSrcMain_, duration);
        });
        return bgmSrcMain_.get();
    }

    // Asking for the track that is already playing leaves it running, so screens can request their
    // music freely.
    if (playingBgmData_ && playingBgmData_->name == bgmData.name) return CurrentBgmChannel();
    desirableVolume_ = bgmData.volume * volumeRate * Settings().BgmVolume();
    playingBgmData_ = bgmData;
    // No loop check until the new track has started.
    introLengthSamples_ = endLengthSamples_ = 0;
    // The record is captured by value because the fade may finish long after the caller's copy is
    // gone.
    Fade(*CurrentBgmChannel(), 0, duration, [this, bgmData, duration] {
        OtherBgmChannel()->Stop();
        bgmSrcMain_->SetClip(bgmData.bgm);
        bgmSrcMain_->SetLoop(false);
        bgmSrcMain_->SetTimeSamples(0);
        // Silent before Play, because the fade that follows starts from the channel's present
        // volume.
        bgmSrcMain_->SetVolume(0);
        bgmSrcMain_->Play();
        isBGMAudioSourceMain_ = true;
        isBGMAudioSourceSwitching_ = false;
        FadeToTarget(*bgmSrcMain_, duration);

        const int frequency = bgmData.bgm ? bgmData.bgm->sampleRate : 0;
        introLengthSamples_ = static_cast<int32_t>(bgmData.introLength * static_cast<float>(frequency));
        endLengthSamples_ = static_cast<int32_t>(bgmData.endLength * static_cast<float>(frequency));
        // Both cross-fade points lie a quarter of a second early, so the jump keeps the exact loop
        // length. At 44100 Hz with an intro of 10 s and an end of 70 s, the quarter is 11025
        // samples: the fade begins at 3075975 and the other channel enters at 429975.
        const auto quarter = static_cast<int32_t>(static_cast<float>(frequency) * 0.25f);
        introLengthStartCrossFadeSamples_ = introLengthSamples_ - quarter;
        endLengthStartCrossFadeSamples_ = endLengthSamples_ - quarter;

        // The second channel gets its clip now, since CheckLoop sets only position and volume
        // before playing it.
        bgmSrcSub_->SetClip(bgmData.bgm);
        bgmSrcSub_->SetLoop(false);
        bgmSrcSub_->SetTimeSamples(introLengthSamples_);
    });
    return bgmSrcMain_.get();
}

void SoundManager::CheckLoop() {
    if (endLengthSamples_ <= 0 || isBGMAudioSourceSwitching_ || !bgmSrcMain_) return;
    SoundChannel* current = CurrentBgmChannel();
    if (!current->IsPlaying() || current->TimeSamples() < endLengthStartCrossFadeSamples_) return;
    // Stays set until the fade-out ends; otherwise every frame past the cross-fade point would
    // start another switch.
    isBGMAudioSourceSwitching_ = true;
    Fade(*current, 0, CrossFadeDuration, [this, current] {
        current->Stop();
        isBGMAudioSourceSwitching_ = false;
    });
    SoundChannel* other = OtherBgmChannel();
    other->SetTimeSamples(introLengthStartCrossFadeSamples_);
    other->SetVolume(0);
    other->Play();
    FadeToTarget(*other, CrossFadeDuration);
    // The roles swap last, after both channels have been looked up under the old ones.
    isBGMAudioSourceMain_ = !isBGMAudioSourceMain_;
}

// completedEvent runs at once if no music player exists or the fade-out time is 0, otherwise when
// the fade ends. A newer fade on the same channel replaces this one, and then the event does not
// run.
void SoundManager::StopBgm(std::function<void()> completedEvent) {
    if (!bgmSrcMain_) {
        playingBgmData_.reset();
        bgmData_.reset();
        if (completedEvent) completedEvent();
        return;
    }
    const float fadeOut = bgmData_ ? bgmData_->fadeOutTime : 0;
    Fade(*CurrentBgmChannel(), 0, fadeOut, [this, completedEvent = std::move(completedEvent)] {
        // Both players stop with the records, so no loop check restarts a forgotten track.
        bgmSrcMain_->Stop();
        bgmSrcSub_->Stop();
        playingBgmData_.reset();
        bgmData_.reset();
        introLengthSamples_ = endLengthSamples_ = 0;
        isBGMAudioSourceSwitching_ = false;
        if (completedEvent) completedEvent();
    });
}

void SoundManager::ChangeBgmVolume(float volumeRate) {
    const float trackVolume = playingBgmData_ ? playingBgmData_->volume : 1.0f;
    // A track volume of 0.8, a rate of 0.5 and a setting of 0.5 give a target of 0.2.
    desirableVolume_ = trackVolume * volumeRate * Settings().BgmVolume();
    if (!bgmSrcMain_) return;
    // A fade towards the target running on it follows the new target.
    CurrentBgmChannel()->SetVolume(desirableVolume_);
}

void SoundManager::OnAdShowingChanged(bool showing) {
    const float rate = showing ? 0.0f : 1.0f;
    ChangeBgmVolume(rate);
    // These two rates are read when a sound starts, so they apply to sounds begun from now on.
    seVolumeRate_ = rate;
    voiceVolumeRate_ = rate;
}

// The pool grows to the largest number of sounds heard at once. Channels are held by pointer, so
// their addresses survive that growth, but a returned channel may carry a different sound once its
// own has ended.
SoundChannel& SoundManager::FreeChannel() {
    for (auto& channel : channelList_) {
        if (!channel->IsPlaying()) return *channel;
    }
    channelList_.push_back(std::make_unique<SoundChannel>(Output()));
    return *channelList_.back();
}

void SoundManager::PlayOn(SoundChannel& channel, const SoundData& data, float volume) {
    // Everything is set before Play, because loop flag and pitch reach the output only when a
    // voice starts.
    channel.SetClip(data.clip);
    channel.SetLoop(data.isLoop);
    channel.SetPitch(data.localPitch);
    channel.SetVolume(volume);
    channel.Play();
}

SoundChannel* SoundManager::PlaySe(const SoundData& data) {
    SoundChannel& channel = FreeChannel();
    PlayOn(channel, data, seVolumeRate_ * Settings().SeVolume() * data.localVolume);
    return &channel;
}

SoundChannel* SoundManager::PlayVoice(const SoundData& data) {
    SoundChannel& channel = FreeChannel();
    // A voice's own volume factor is not applied: voices are levelled by the voice setting alone.
    PlayOn(channel, data, voiceVolumeRate_ * Settings().VoiceVolume());
    return &channel;
}

SoundChannel* SoundManager::Play3DSound(const SoundData& data, std::function<std::optional<float>()> distanceToListener,
                                        bool isLoop) {
    auto channel = std::make_unique<SoundChannel>(Output());
    SoundChannel* raw = channel.get();
    const float volume = Settings().SeVolume() * seVolumeRate_;
    // Falls off linearly: full volume at distance 0, three quarters at a quarter of kMaxDistance,
    // silence from kMaxDistance on. The base volume is fixed when the sound starts.
    auto fallOff = [volume](float distance) { return volume * std::clamp(1.0f - distance / kMaxDistance, 0.0f, 1.0f); };
    const std::optional<float> distance = distanceToListener();
    raw->SetClip(data.clip);
    raw->SetLoop(isLoop);
    raw->SetPitch(data.localPitch);
    raw->SetVolume(distance ? fallOff(*distance) : 0.0f);
    raw->Play();
    positional_.push_back(std::move(channel));
    Runtime::Current().Frames().EveryFrameWhile(owner_, [this, raw, distanceToListener = std::move(distanceToListener),
                                                         fallOff] {
        const std::optional<float> d = distanceToListener();
        // An empty distance ends the sound even if it loops. Erasing the channel destroys and
        // thereby stops it, so raw, and the pointer returned to the caller, must not be used
        // afterwards.
        if (!d || !raw->IsPlaying()) {
            std::erase_if(positional_, [raw](const auto& c) { return c.get() == raw; });
            return false;
        }
        raw->SetVolume(fallOff(*d));
        return true;
    });
    return raw;
}

void SoundManager::FadeToTarget(SoundChannel& channel, float duration) {
    Fade(channel, desirableVolume_, duration, {}, true);
}

void SoundManager::Fade(SoundChannel& channel, float to, float duration, std::function<void()> onDone,
                        bool followTarget) {
    // Dropping the old record cancels the earlier fade: its callback finds no match on its next
    // run and ends without calling its onDone.
    std::erase_if(fades_, [&channel](const FadeState& f) { return f.channel == &channel; });
    if (duration <= 0 || !channel.Clip()) {
        if (channel.Clip()) channel.SetVolume(followTarget ? desirableVolume_ : to);
        if (onDone) onDone();
        return;
    }
    const uint64_t generation = ++fadeGeneration_;
    fades_.push_back({&channel, generation});
    auto& frames = Runtime::Current().Frames();
    // Real time keeps fades at their length when game time is slowed or stopped.
    const double start = frames.RealTime();
    const float from = channel.Volume();
    frames.EveryFrameWhile(owner_, [this, &channel, to, duration, onDone = std::move(onDone), generation, start, from,
                                    followTarget] {
        const bool current = std::any_of(fades_.begin(), fades_.end(), [&](const FadeState& f) {
            return f.channel == &channel && f.generation == generation;
        });
        if (!current) return false;
        // Read anew each frame, so a changed music volume bends a running fade instead of being
        // overwritten by it.
        const float end = followTarget ? desirableVolume_ : to;
        const double t = (Runtime::Current().Frames().RealTime() - start) / duration;
        if (t < 1) {
            // From 0 to 0.8 over 2 seconds, the volume after half a second is 0.2.
            channel.SetVolume(from + (end - from) * static_cast<float>(t));
            return true;
        }
        channel.SetVolume(end);
        // The record goes before onDone, which may start the next fade on this very channel, as
        // PlayBgm does.
        std::erase_if(fades_, [generation](const FadeState& f) { return f.generation == generation; });
        if (onDone) onDone();
        return false;
    });
}

}  // namespace Velmora
