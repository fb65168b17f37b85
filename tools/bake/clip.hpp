// Sound as plain samples, and the last steps that effects and music share: levelling and encoding.
#pragma once

#include <string>
#include <vector>

#include "bake/cache.hpp"
#include "bake/output.hpp"
#include "bake/workshop.hpp"

namespace wk::bake {

struct Clip {
    static constexpr int kRate = 44100;

    int channels = 1;
    std::vector<float> samples = {};  // interleaved

    static Clip Read(const std::string& rawFile, int channels);
    void Write(const std::string& rawFile) const;
    // What sox must be told about such a file, followed by its name.
    std::vector<std::string> SoxFile(const std::string& rawFile) const;

    float Seconds() const { return ToFloat(samples.size() / channels) / kRate; }
    float Peak() const;
    // The RMS of the loudest fifth of a second, which is about what the ear judges by.
    float Loudness() const;
    void Amplify(float factor);
};

// One sound or tune, still to be made.
struct ClipSource {
    std::string name;
    std::filesystem::path file;
    int line = 0;
    float decibels = 0;  // from the common loudness
    std::string recipe;  // everything that `make` depends on
    std::function<Clip(const Workshop&)> make;
};

Blob BakeClip(const ClipSource& source, const Cache& cache);

}  // namespace wk::bake
