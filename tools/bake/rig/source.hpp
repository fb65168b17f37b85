// The .rig files as lists of statements. A rig is its bases' statements followed by its own.
#pragma once

#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace wk::bake {

// `view: verb word "two words" option=value`
struct Statement {
    std::filesystem::path file;
    int line = 0;
    std::string rig;   // that it was written in
    std::string view;  // empty when it holds in every view
    std::string verb;
    std::vector<std::string> words;
    std::map<std::string, std::string, std::less<>> options;

    [[noreturn]] void Fail(std::string_view what) const;
    const std::string& Word(std::size_t index) const;
    std::span<const std::string> WordsFrom(std::size_t index) const;
    // A word that is a list: "arm-near,arm-far".
    std::vector<std::string> Names(std::size_t index) const;
    float Number(std::string_view text) const;
    // Exactly `count` numbers between commas.
    std::vector<float> Numbers(std::string_view text, std::size_t count) const;
    std::string Option(std::string_view name, std::string_view fallback = {}) const;
};

class RigSources {
public:
    void Read(const std::filesystem::path& file);

    // The `rig` statements, in the order written.
    std::span<const Statement> Rigs() const { return headings_; }
    // Those of `view` come last, so that a variant's front parts never replace its base's back ones.
    std::vector<Statement> Resolve(const Statement& heading, std::string_view view = {}) const;

private:
    void Collect(const Statement& heading, std::vector<std::string>& seen, std::vector<Statement>& out) const;

    std::vector<Statement> headings_;
    std::map<std::string, std::vector<Statement>, std::less<>> bodies_;
};

}  // namespace wk::bake
