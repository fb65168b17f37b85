/*
 * Turns the recipes of a text file into clip sources, each rendered later by running sox.
 * ReadEffects cuts the file into recipes and hands each line to ReadStep, which checks it and adds
 * a step or a level to the newest recipe. Render walks the steps of one recipe, sends each through
 * RunSox and adds the layers into one mix, going down into another recipe where a step starts from
 * one. Recipes are shared by pointer, because steps refer to earlier recipes and the returned
 * sources outlive the list.
 */
#include "bake/effects.hpp"

#include <algorithm>
#include <memory>

#include "bake/error.hpp"
#include "bake/support.hpp"

namespace wk::bake {
namespace {

namespace fs = std::filesystem;

// A synth without a length would never end.
constexpr int kMaxSeconds = 60;

const std::vector<std::string> kEffects = Split(
    "allpass band bandpass bandreject bass bend biquad chorus compand contrast dcshift delay downsample echo echos "
    "equalizer fade flanger gain highpass loudness lowpass mcompand norm overdrive pad phaser pitch rate repeat reverb "
    "reverse silence sinc speed splice stretch synth tempo treble tremolo trim upsample vol");

struct Recipe;
using Recipes = std::vector<std::shared_ptr<Recipe>>;

struct Step {
    // A Layer starts at its own `start`, a NextLayer where the step before it ended, and a
    // Treatment replaces the whole mix with its processed self.
    enum class Kind { Layer, NextLayer, Treatment };

    int line = 0;
    Kind kind = Kind::Layer;
    float start = 0;
    std::shared_ptr<const Recipe> from = {};
    std::vector<std::string> effects = {};
};

struct Recipe {
    std::string name;
    int line = 0;
    // Render does not apply it; it travels on in the ClipSource, so `from` takes a recipe without
    // its level.
    float decibels = 0;
    std::vector<Step> steps = {};
    std::string text = {};  // of its steps and those that they start from
};

// Without an input, the chain starts from silence.
Clip RunSox(std::optional<Clip> input, const Step& step, const Workshop& workshop, const fs::path& file) {
    // Sox clips at full scale, so a mix goes through it turned down.
    constexpr float kHeadroom = 2;
    // A mix with a peak of 1.5 gets level 3, so it enters sox at 0.5 and is turned up by 3
    // afterwards. With a peak of 0.3 the level stays 1, as quiet input is not turned up.
    const float level = input ? std::max(1.0f, input->Peak() * kHeadroom) : 1;
    const std::string in = workshop.File("in"), out = workshop.File("out");
    std::vector<std::string> source{"-r", std::to_string(Clip::kRate), "-c", "1", "-n"};
    if (input) {
        input->Amplify(1 / level);
        input->Write(in);
        source = input->SoxFile(in);
    }
    std::vector<std::string> command{"sox", "-R", "-V1"};
    // The closing trim comes after the step's own effects and cuts an endless synth at 60 seconds,
    // which the length check below then reports.
    for (const auto& words : {source, Clip{}.SoxFile(out), step.effects, {"trim", "0", std::to_string(kMaxSeconds)}})
        command.insert(command.end(), words.begin(), words.end());
    workshop.Run(command, step.line);

    Clip clip = Clip::Read(out, 1);
    if (clip.Seconds() >= kMaxSeconds) throw Error(file, step.line, "this layer does not end; give it a length");
    clip.Amplify(level);
    return clip;
}

Clip Render(const Recipe& recipe, const Workshop& workshop, const fs::path& file) {
    Clip mix;
    std::size_t end = 0;
    for (const Step& step : recipe.steps) {
        if (step.kind == Step::Kind::Treatment) {
            mix = RunSox(std::move(mix), step, workshop, file);
            end = mix.samples.size();
            continue;
        }
        const auto input = step.from ? std::optional(Render(*step.from, workshop, file)) : std::nullopt;
        const Clip layer = RunSox(input, step, workshop, file);
        // `end` belongs to the latest step, not to the mix: after a layer of 2 s and one of 1 s at
        // @0.5, the next ">" starts at 1.5 s.
        const std::size_t start = step.kind == Step::Kind::NextLayer ? end : ToInt(step.start * Clip::kRate);
        end = start + layer.samples.size();
        mix.samples.resize(std::max(mix.samples.size(), end));
        for (std::size_t i = 0; i < layer.samples.size(); ++i) mix.samples[start + i] += layer.samples[i];
    }
    return mix;
}

// Adds to the last of the recipes.
void ReadStep(std::string_view text, int line, const Recipes& recipes, const fs::path& file) {
    Recipe& recipe = *recipes.back();
    const std::vector<std::string> all = Split(text);
    std::span words(all);
    const auto take = [&] { return words.empty() ? "" : std::exchange(words, words.subspan(1))[0]; };
    const auto number = [&](std::string_view word, float low, float high) {
        const auto value = ParseNumber(word.starts_with('+') ? word.substr(1) : word);
        if (!value || *value < low || *value > high)
            throw Error(file, line, fmt::format("expected a number from {} to {}, not \"{}\"", low, high, word));
        return *value;
    };
    if (words.empty()) return;
    if (words[0] == "level") {
        constexpr float kRange = 40;
        take();
        recipe.decibels = number(take(), -kRange, kRange);
        return;
    }

    Step step{line};
    if (words[0] == ">" || words[0] == "=")
        step.kind = take() == ">" ? Step::Kind::NextLayer : Step::Kind::Treatment;
    else if (words[0].starts_with('@'))
        step.start = number(take().substr(1), 0, kMaxSeconds);
    if (step.kind != Step::Kind::Treatment && !words.empty() && words[0] == "from") {
        take();
        const std::string name = take();
        // The search leaves out the recipe being read, so a recipe cannot start from itself or
        // from a later one, and Render's recursion ends.
        const auto found = std::ranges::find(recipes.begin(), recipes.end() - 1, name, &Recipe::name);
        if (found == recipes.end() - 1) throw Error(file, line, fmt::format("no recipe above is called \"{}\"", name));
        step.from = *found;
        // With "a: synth 1", a line "from a reverb" adds "(synth 1;)from a reverb;", so an edit to
        // the steps of `a` also changes the text of the recipes built on it.
        recipe.text += fmt::format("({})", step.from->text);
    }
    // Sox would take any other first word for a file to write.
    if (!words.empty() && std::ranges::count(kEffects, words[0]) == 0)
        throw Error(file, line, fmt::format("unknown effect \"{}\"", words[0]));
    step.effects.assign(words.begin(), words.end());
    recipe.text += fmt::format("{};", fmt::join(all, " "));
    recipe.steps.push_back(std::move(step));
}

}  // namespace

std::vector<ClipSource> ReadEffects(const fs::path& file) {
    Recipes recipes;
    for (const Line& line : ReadLines(file)) {
        std::string_view text = line.text;
        text = text.substr(0, text.find(" #"));  // the space tells a comment from a sharp note
        // An indented line before any heading also lands here, so ReadStep can count on a last
        // recipe.
        if (!line.indented || recipes.empty()) {
            const std::size_t colon = text.find(':');
            if (colon == text.npos || colon == 0)
                throw Error(file, line.number, "expected \"name:\", or an indented layer");
            recipes.push_back(std::make_shared<Recipe>(Recipe{std::string(Trim(text.substr(0, colon))), line.number}));
            text.remove_prefix(colon + 1);
        }
        ReadStep(text, line.number, recipes, file);
    }

    std::vector<ClipSource> sources;
    for (const auto& recipe : recipes) {
        // Names with a leading dot are parts for `from` only: parsed and checked, but not handed
        // out.
        if (recipe->name.starts_with('.')) continue;
        sources.push_back({recipe->name, file, recipe->line, recipe->decibels, "sox " + recipe->text,
                           [recipe, file](const Workshop& workshop) { return Render(*recipe, workshop, file); }});
    }
    return sources;
}

}  // namespace wk::bake
