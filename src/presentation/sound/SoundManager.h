#pragma once
// The one player of all the game's audio: the music on two players that cross-fade (an intro played once,
// then a loop section repeated with half-second cross-fades centred on the loop points), effects and voices
// on a pool of channels that grows as needed, positional sounds that fall off with distance. The three
// volume settings scale everything, and everything falls silent while an advertisement shows.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Owner.h"
#include "presentation/sound/SoundChannel.h"
#include "presentation/sound/SoundData.h"

namespace Velmora {

class SoundManager {
public:
    static constexpr float CrossFadeDuration = 0.5f;
    // Positional sounds are silent this far from the listener (world units).
    static constexpr float kMaxDistance = 25;

    static SoundManager& Instance();
    SoundManager();
    ~SoundManager();

    // From the game's start: the loop check and the advertisement watch run every frame.
    void Initialize();

    SoundChannel* PlayBgm(const BgmDataAsset& bgmData, float volumeRate, float duration);
    void StopBgm(std::function<void()> completedEvent = {});
    void ChangeBgmVolume(float volumeRate);
    void ChangeSeVolume(float rate) { seVolumeRate_ = rate; }
    void ChangeVoiceVolume(float rate) { voiceVolumeRate_ = rate; }

    SoundChannel* PlaySe(const SoundData& data);
    SoundChannel* PlayVoice(const SoundData& data);
    // A sound that follows a point in the world (its position asked each frame), heard at the listener's
    // distance with a linear fall-off. Stops when `position` returns nothing (its object is gone).
    SoundChannel* Play3DSound(const SoundData& data, std::function<std::optional<float>()> distanceToListener,
                              bool isLoop);

    // What is playing, for tests and the music list.
    const BgmDataAsset* PlayingBgmData() const { return playingBgmData_ ? &*playingBgmData_ : nullptr; }
    SoundChannel* CurrentBgmChannel() { return isBGMAudioSourceMain_ ? bgmSrcMain_.get() : bgmSrcSub_.get(); }
    SoundChannel* OtherBgmChannel() { return isBGMAudioSourceMain_ ? bgmSrcSub_.get() : bgmSrcMain_.get(); }
    bool IsBgmSwitching() const { return isBGMAudioSourceSwitching_; }
    int32_t IntroLengthSamples() const { return introLengthSamples_; }
    int32_t EndLengthSamples() const { return endLengthSamples_; }
    int32_t IntroLengthStartCrossFadeSamples() const { return introLengthStartCrossFadeSamples_; }
    int32_t EndLengthStartCrossFadeSamples() const { return endLengthStartCrossFadeSamples_; }
    float DesirableVolume() const { return desirableVolume_; }
    size_t ChannelCount() const { return channelList_.size(); }

private:
    void EnsureBgmPlayers();
    SoundChannel& FreeChannel();
    void PlayOn(SoundChannel& channel, const SoundData& data, float volume);
    // Fades a player from its volume to `to` over `duration` real seconds, then calls onDone. A new fade
    // on the same player replaces the old one (whose onDone is not called).
    void Fade(SoundChannel& channel, float to, float duration, std::function<void()> onDone = {},
              bool followTarget = false);
    // A fade up to the music's target volume, following it when the volume setting changes meanwhile.
    void FadeToTarget(SoundChannel& channel, float duration);
    void CheckLoop();
    void OnAdShowingChanged(bool showing);

    Owner owner_;
    std::unique_ptr<SoundChannel> bgmSrcMain_;
    std::unique_ptr<SoundChannel> bgmSrcSub_;
    bool isBGMAudioSourceMain_ = true;
    bool isBGMAudioSourceSwitching_ = false;
    std::optional<BgmDataAsset> playingBgmData_;
    std::optional<SoundData> bgmData_;
    int32_t introLengthSamples_ = 0;
    int32_t endLengthSamples_ = 0;
    int32_t introLengthStartCrossFadeSamples_ = 0;
    int32_t endLengthStartCrossFadeSamples_ = 0;
    float desirableVolume_ = 0;
    float seVolumeRate_ = 1;
    float voiceVolumeRate_ = 1;
    std::vector<std::unique_ptr<SoundChannel>> channelList_;
    // Each running fade, by player: a fade's generation tells whether it has been replaced.
    struct FadeState {
        const SoundChannel* channel;
        uint64_t generation;
    };
    std::vector<FadeState> fades_;
    uint64_t fadeGeneration_ = 0;
    std::vector<std::unique_ptr<SoundChannel>> positional_;
    bool initialized_ = false;
};

}  // namespace Velmora
