/*
 * Plays sounds and music through SDL_mixer, while each source keeps its own account of whether it
 * is playing. AudioSource::Play and Stop set the times and the mixer's current piece, then pass
 * the work to Output, which exists only while a device is open. With no device, IsPlaying still
 * follows the clock, so code that waits for a sound runs on in silence. Output holds plain
 * pointers to sources, and a source therefore stops itself when destroyed.
 */
#include "engine/audio/audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <map>
#include <span>

#include "engine/assets/resources.hpp"
#include "engine/core/time.hpp"

namespace wk {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kSpeakers = 2;
constexpr int kChannels = 24;
// A wave that is cut off clicks, so a stopped sound is ramped down first.
constexpr int kRampSamples = kSampleRate / 100 * kSpeakers;
// The ramp is 882 samples, about 10 ms for two speakers, but it waits for the next buffer of about
// 23 ms, so the channel is cut off only after this longer time.
constexpr int kRampPatienceMilliseconds = 100;

// A bus at -20 decibels scales by 0.1, so a volume of 1 gives 128 * 0.1, rounded to 13. The clamp
// keeps a loud bus within the mixer's maximum.
int MixerVolume(AudioBus bus, float volume) {
    const float decibels = AudioMixer::Decibels(bus);
    if (decibels <= AudioMixer::kSilenceDecibels) return 0;
    return ToInt(std::round(MIX_MAX_VOLUME * Clamp01(volume * std::pow(10.0f, decibels / 20))));
}

// The stream reads the pack's bytes in place, so a piece of music needs its pack open while it
// plays.
SDL_RWops* OpenClip(const std::string& name) {
    const auto sound = Resources::FindSound(name);
    return sound ? SDL_RWFromConstMem(sound->ogg.data(), static_cast<int>(sound->ogg.size())) : nullptr;
}

// Runs on the mixer's thread. The mixer's own fades move once a buffer, and each of their steps clicks too.
void RampDown(int, void* stream, int bytes, void* samplesLeft) {
    int& left = *static_cast<int*>(samplesLeft);
    for (Sint16& sample : std::span(static_cast<Sint16*>(stream), bytes / sizeof(Sint16))) {
        sample = static_cast<Sint16>(sample * left / kRampSamples);
        // Stays at 0 once there, which keeps the channel silent until it expires.
        if (left > 0) --left;
    }
}

}  // namespace

// The open sound device.
class AudioMixer::Output {
public:
    Output() { Mix_AllocateChannels(kChannels); }

    ~Output() {
        // These must be freed while the mixer is open; left to the members' own destructors, they
        // would go after Mix_CloseAudio.
        music_.reset();
        chunks_.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // Decodes a clip once for each name and keeps it. A failure is kept as null too, and is not
    // tried again.
    Mix_Chunk* Load(const AudioSource& source) {
        auto chunk = chunks_.find(source.Name());
        if (chunk == chunks_.end())
            chunk =
                chunks_.emplace(source.Name(), Chunk(Mix_LoadWAV_RW(OpenClip(source.Name()), 1), Mix_FreeChunk)).first;
        return chunk->second.get();
    }

    void PlaySound(const AudioSource& source) {
        Mix_Chunk* chunk = Load(source);
        const int channel = Mix_GroupAvailable(-1);
        // With all 24 channels busy the new sound is dropped.
        if (!chunk || channel < 0) return;
        // Stop also puts a ramp on a channel whose sound has ended by itself; left there, it would
        // mute this one.
        Mix_UnregisterAllEffects(channel);
        playing_[channel] = &source;
        ApplyVolumes();
        Mix_PlayChannel(channel, chunk, source.loop ? -1 : 0);
    }

    void PlayMusic(const AudioSource& source) {
        music_.reset(Mix_LoadMUS_RW(OpenClip(source.Name()), 1));
        if (!music_) return;
        musicSource_ = &source;
        ApplyVolumes();
        // Mix_PlayMusic counts plays and Mix_PlayChannel counts repeats, so playing once is 1 here
        // and 0 there.
        Mix_PlayMusic(music_.get(), source.loop ? -1 : 1);
    }

    void Stop(const AudioSource& source) {
        for (int channel = 0; channel < kChannels; ++channel) {
            if (playing_[channel] != &source) continue;
            rampLeft_[channel] = kRampSamples;
            Mix_RegisterEffect(channel, RampDown, nullptr, &rampLeft_[channel]);
            Mix_ExpireChannel(channel, kRampPatienceMilliseconds);
            playing_[channel] = nullptr;
        }
        if (musicSource_ != &source) return;
        music_.reset();
        musicSource_ = nullptr;
    }

    void ApplyVolumes() const {
        for (int channel = 0; channel < kChannels; ++channel)
            if (playing_[channel])
                Mix_Volume(channel, MixerVolume(playing_[channel]->Bus(), playing_[channel]->volume));
        if (musicSource_) Mix_VolumeMusic(MixerVolume(AudioBus::Music, musicSource_->volume));
    }

private:
    using Chunk = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

    std::map<std::string, Chunk> chunks_;
    std::array<const AudioSource*, kChannels> playing_{};
    std::array<int, kChannels> rampLeft_{};
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music_{nullptr, Mix_FreeMusic};
    const AudioSource* musicSource_ = nullptr;
};

AudioMixer::AudioMixer() = default;
AudioMixer::~AudioMixer() = default;

void AudioMixer::OpenDevice() {
    if (Current().output_ || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kSpeakers, kBufferSamples) != 0)
        return SDL_QuitSubSystem(SDL_INIT_AUDIO);
    Current().output_ = std::make_unique<Output>();
}

void AudioMixer::SetPaused(bool isPaused) {
    if (!Current().output_) return;
    if (isPaused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

void AudioMixer::SetDecibels(AudioBus bus, float decibels) {
    AudioMixer& mixer = Current();
    // Written so that NaN, which fails the comparison, also ends up as silence.
    mixer.decibels_[static_cast<int>(bus)] = decibels > kSilenceDecibels ? decibels : kSilenceDecibels;
    if (mixer.output_) mixer.output_->ApplyVolumes();
}

AudioSource::AudioSource(std::string clipName, AudioBus bus)
    : name_(std::move(clipName)), bus_(bus), seconds_(Resources::LoadSound(name_).seconds) {}

AudioSource::~AudioSource() { Stop(); }

void AudioSource::Load() const {
    if (bus_ == AudioBus::Music || !AudioMixer::Exists()) return;
    if (const auto& output = AudioMixer::Current().output_) output->Load(*this);
}

void AudioSource::Play() {
    // A source plays one sound at a time: starting it again cuts off the earlier one.
    Stop();
    AudioMixer& mixer = AudioMixer::Current();
    if (bus_ == AudioBus::Music) {
        // The piece it replaces must not read as playing on, unheard.
        if (mixer.music_) mixer.music_->Stop();
        mixer.music_ = this;
    }
    startTime_ = Time::Real();
    endTime_ = loop ? std::numeric_limits<double>::infinity() : Time::Real() + static_cast<double>(seconds_);
    if (const auto& output = mixer.output_)
        bus_ == AudioBus::Music ? output->PlayMusic(*this) : output->PlaySound(*this);
}

void AudioSource::Stop() {
    endTime_ = 0;
    // The destructor comes through here too, perhaps after the mixer is gone.
    if (!AudioMixer::Exists()) return;
    AudioMixer& mixer = AudioMixer::Current();
    if (mixer.music_ == this) mixer.music_ = nullptr;
    if (mixer.output_) mixer.output_->Stop(*this);
}

bool AudioSource::IsPlaying() const { return Time::Real() < endTime_; }

}  // namespace wk
