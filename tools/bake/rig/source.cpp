/*
 * Turns .rig text into Statements and flattens a rig and its bases into one list. Read splits a
 * file at its `rig` lines: those go to headings_, the statements below them to bodies_ under the
 * rig's name. Resolve then walks from a heading through its bases, so the files that hold the
 * bases must have been read first. Mistakes end in Statement::Fail, which throws with the file and
 * line.
 */
#include "bake/rig/source.hpp"

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "bake/error.hpp"
#include "bake/support.hpp"

namespace wk::bake {
namespace {

// std::quoted unquotes a word only if the quote is its first character, so an option with a space
// is written "name=two words", not name="two words". An option given twice keeps its last value.
Statement Parse(const std::filesystem::path& file, const Line& line) {
    Statement statement{.file = file, .line = line.number};
    std::istringstream text(line.text);
    text >> statement.verb;
    if (statement.verb.ends_with(':')) {
        statement.view = statement.verb.substr(0, statement.verb.size() - 1);
        text >> statement.verb;
    }
    // A lone "#" ends the statement, while one inside a word, as in color=#fff, stays.
    for (std::string word; text >> std::quoted(word) && word != "#";) {
        if (const auto equals = word.find('='); equals != std::string::npos)
            statement.options[word.substr(0, equals)] = word.substr(equals + 1);
        else
            statement.words.push_back(word);
    }
    return statement;
}

}  // namespace

void Statement::Fail(std::string_view what) const { throw Error(file, line, what); }

const std::string& Statement::Word(std::size_t index) const {
    if (index >= words.size()) Fail(fmt::format("'{}' needs more words", verb));
    return words[index];
}

std::span<const std::string> Statement::WordsFrom(std::size_t index) const {
    // Goes through Word, so a word must stand at `index`: an empty rest is an error, not an empty
    // span.
    return {&Word(index), words.size() - index};
}

std::vector<std::string> Statement::Names(std::size_t index) const { return Split(Word(index), ","); }

float Statement::Number(std::string_view text) const {
    const auto number = ParseNumber(text);
    if (!number) Fail(fmt::format("'{}' is not a number", text));
    return *number;
}

std::vector<float> Statement::Numbers(std::string_view text, std::size_t count) const {
    std::vector<float> numbers;
    for (const std::string& piece : Split(text, ",")) numbers.push_back(Number(piece));
    if (numbers.size() != count) Fail(fmt::format("'{}' should be {} number(s)", text, count));
    return numbers;
}

std::string Statement::Option(std::string_view name, std::string_view fallback) const {
    const auto found = options.find(name);
    return found == options.end() ? std::string(fallback) : found->second;
}

void RigSources::Read(const std::filesystem::path& file) {
    std::string rig;
    for (const Line& line : ReadLines(file)) {
        Statement statement = Parse(file, line);
        const bool isHeading = statement.verb == "rig";
        if (isHeading) rig = statement.Word(0);
        if (rig.empty()) statement.Fail("a file starts with 'rig NAME'");
        // This also gives a rig without statements its empty body, which bodies_.at in Collect
        // relies on.
        if (isHeading && !bodies_.try_emplace(rig).second)
            statement.Fail(fmt::format("there is a rig '{}' already", rig));
        statement.rig = rig;
        (isHeading ? headings_ : bodies_[rig]).push_back(std::move(statement));
    }
}

std::vector<Statement> RigSources::Resolve(const Statement& heading, std::string_view view) const {
    std::vector<std::string> seen;
    std::vector<Statement> statements;
    Collect(heading, seen, statements);
    std::vector<Statement> ofView;
    // Copied out first, because the erase below drops the statements of every view, this one
    // included.
    if (!view.empty())
        std::ranges::copy_if(statements, std::back_inserter(ofView), [&](auto& s) { return s.view == view; });
    if (!view.empty() && ofView.empty()) heading.Fail(fmt::format("'{}' has no view '{}'", heading.rig, view));
    std::erase_if(statements, [](const Statement& s) { return !s.view.empty(); });
    std::ranges::move(ofView, std::back_inserter(statements));
    return statements;
}

void RigSources::Collect(const Statement& heading, std::vector<std::string>& seen, std::vector<Statement>& out) const {
    if (std::ranges::count(seen, heading.rig) > 0) return;  // a base that two others share counts once
    // Marked before its bases are visited, so rigs that name each other in a circle still come to
    // an end.
    seen.push_back(heading.rig);
    // The first word is the rig's own name. WordsFrom(1) would fail for a rig without bases.
    for (const std::string& name : heading.WordsFrom(0).subspan(1)) {
        const auto base = std::ranges::find(headings_, name, &Statement::rig);
        if (base == headings_.end()) heading.Fail(fmt::format("there is no rig '{}'", name));
        Collect(*base, seen, out);
    }
    std::ranges::copy(bodies_.at(heading.rig), std::back_inserter(out));
}

}  // namespace wk::bake
