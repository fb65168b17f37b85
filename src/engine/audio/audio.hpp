// Sound output: sources that play a named clip on one of three buses.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/ambient.hpp"

namespace wk {

enum class AudioBus { Sound, Music, Video };

// Whether it is playing follows the frame clock, not the device, so a silent run behaves like an audible one.
class AudioSource {
public:
    AudioSource(std::string clipName, AudioBus bus);
    AudioSource(const AudioSource&) = delete;
    ~AudioSource();

    const std::string& Name() const { return name_; }
    AudioBus Bus() const { return bus_; }
    float Length() const { return seconds_; }

    // Decodes a sound now, so that its first play does not; music is streamed as it plays.
    void Load() const;
    // From the beginning. Music is streamed, one piece at a time: a new one stops the last.
    void Play();
    void Stop();
    bool IsPlaying() const;
    double StartTime() const { return startTime_; }  // of the last Play, on Time::Real

    bool loop = false;  // read by Play
    float volume = 1;   // linear, under the bus's level; read by Play

private:
    std::string name_;
    AudioBus bus_;
    float seconds_;
    double startTime_ = 0;
    double endTime_ = 0;
};

// Silent until a device is opened.
class AudioMixer : public Ambient<AudioMixer> {
public:
    static constexpr float kSilenceDecibels = -80;

    AudioMixer();
    ~AudioMixer();

    // Without a sound device it stays silent.
    static void OpenDevice();
    static void SetPaused(bool isPaused);

    static float Decibels(AudioBus bus) { return Current().decibels_[static_cast<int>(bus)]; }
    static void SetDecibels(AudioBus bus, float decibels);

private:
    friend class AudioSource;
    class Output;

    std::array<float, 3> decibels_{};
    std::unique_ptr<Output> output_;
    AudioSource* music_ = nullptr;  // the piece that plays, also without a device
};

}  // namespace wk
