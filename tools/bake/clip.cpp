/*
 * Turns a ClipSource into a Blob. BakeClip asks the cache, and on a miss Encode makes the samples,
 * trims their tail, levels them and has sox write an Ogg file. What is cached is the length in
 * seconds as a float, then the Ogg bytes, and BakeClip splits the two again.
 */
#include "bake/clip.hpp"

#include <algorithm>
#include <cmath>

#include "bake/bytes.hpp"
#include "bake/error.hpp"
#include "bake/support.hpp"
#include "engine/assets/pack_format.hpp"

namespace wk::bake {
namespace {

// Raise it when the same recipe should give a different clip.
constexpr int kClipVersion = 1;
constexpr float kCommonLoudness = -16;  // dB
constexpr float kCeiling = -2;          // dB; the encoder overshoots a little
constexpr float kSilence = -60;         // dB below the peak

float Factor(float decibels) { return std::pow(10.0f, decibels / 20); }

// Reverb and synthesisers leave a long silent tail, which would count towards the clip's length.
void TrimEnd(Clip& clip) {
    constexpr std::size_t kFadeFrames = Clip::kRate / 500;  // so that a cut wave does not click
    // Relative to this clip's own peak, so the loop below stops at the peak at the latest. It
    // needs a clip with samples, which Encode's silence check ensures.
    const float audible = clip.Peak() * Factor(kSilence);
    std::vector<float>& samples = clip.samples;
    while (std::abs(samples.back()) < audible) samples.pop_back();
    while (samples.size() % clip.channels != 0) samples.push_back(0);
    // At most half the clip fades. Counted from the end, a fade of 4 samples multiplies by 0,
    // 0.25, 0.5 and 0.75.
    const std::size_t fade = std::min(samples.size() / 2, kFadeFrames * clip.channels);
    for (std::size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= ToFloat(i) / ToFloat(fade);
}

std::string Encode(const ClipSource& source) {
    const Workshop workshop(source.file);
    Clip clip = source.make(workshop);
    if (clip.Peak() < Factor(kSilence))
        throw Error(source.file, source.line, fmt::format("\"{}\" is silent", source.name));
    TrimEnd(clip);
    // The ceiling is applied twice, so that a negative setting still tells on a peaky clip. With
    // loudness 0.1 and peak 0.9, `common` is 1.58 and `most` 0.88: -6 dB gives about 0.44, while
    // +6 dB is held at 0.88.
    const float common = Factor(kCommonLoudness) / clip.Loudness(), most = Factor(kCeiling) / clip.Peak();
    clip.Amplify(std::min(std::min(common, most) * Factor(source.decibels), most));

    const std::string raw = workshop.File("levelled"), ogg = workshop.File("clip.ogg");
    clip.Write(raw);
    std::vector<std::string> command = clip.SoxFile(raw);
    command.insert(command.begin(), {"sox", "-R", "-V1"});
    command.insert(command.end(), {"-C", "3", ogg});
    workshop.Run(command, source.line);

    std::string bytes;
    AppendRecord(bytes, clip.Seconds());
    return bytes + ReadFile(ogg);
}

}  // namespace

Clip Clip::Read(const std::string& rawFile, int channels) {
    const std::string stored = ReadFile(rawFile);
    Clip clip{channels};
    for (std::string_view bytes = stored; bytes.size() >= sizeof(float);)
        clip.samples.push_back(TakeRecord<float>(bytes));
    return clip;
}

void Clip::Write(const std::string& rawFile) const {
    WriteFile(rawFile, {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
}

std::vector<std::string> Clip::SoxFile(const std::string& rawFile) const {
    return {"-t", "f32", "-r", std::to_string(kRate), "-c", std::to_string(channels), rawFile};
}

float Clip::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// Slides a window of 8820 frames along with a running sum. A shorter clip is still divided by the
// whole window and so counts as quieter: 0.05 s at a steady 0.4 gives 0.2.
float Clip::Loudness() const {
    const std::size_t window = kRate / 5 * channels;
    const auto energy = [&](std::size_t i) { return static_cast<double>(samples[i] * samples[i]); };
    double sum = 0, loudest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        sum += energy(i) - (i >= window ? energy(i - window) : 0);
        loudest = std::max(loudest, sum);
    }
    return std::sqrt(static_cast<float>(loudest) / ToFloat(window));
}

void Clip::Amplify(float factor) {
    for (float& sample : samples) sample *= factor;
}

Blob BakeClip(const ClipSource& source, const Cache& cache) {
    // The levels above are not in the recipe, so changing one calls for a higher kClipVersion.
    const std::string recipe = fmt::format("clip {} {} {}", kClipVersion, source.decibels, source.recipe);
    const std::string stored = cache.Get(recipe, [&] { return Encode(source); });
    std::string_view bytes = stored;
    const auto seconds = TakeRecord<float>(bytes);
    return {std::string(pack_format::kSoundFolder) + source.name, source.file, std::string(bytes), seconds};
}

}  // namespace wk::bake
