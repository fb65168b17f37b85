/*
 * Turns the text of a pilot script into a list of steps, line by line, and stops at the first
 * mistake. A line loses its comment and outer blanks, its first word picks a row of kSyntax, and
 * that row's reader takes the remaining words from a Words. Readers do not report mistakes
 * themselves: Words keeps a flag that can go from good to bad but not back, and AddCommand asks
 * for it once the reader is done. An include runs the same line loop one level deeper, so its
 * steps land where the include stood.
 */
#include "pilot/script.hpp"

#include <fmt/format.h>

#include <iostream>
#include <iterator>
#include <sstream>

#include "app/command_line.hpp"
#include "engine/platform/files.hpp"
#include "missions/chapters/main_mission_chapter_base.hpp"

namespace wk::pilot {
namespace {

using namespace command;

constexpr std::string_view kBlanks = " \t\r";
constexpr int kMaxIncludeDepth = 16;
constexpr double kLargestNumber = 1e9;

std::string_view Trim(std::string_view text) {
    // For a text of blanks alone the search gives npos, which the minimum cuts down to the size.
    // The next line then adds 1 to npos, which wraps to 0, and the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// The first of `marks` that is not inside double quotes, or the end.
std::size_t FindUnquoted(std::string_view text, std::string_view marks) {
    bool isQuoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash within quotes takes the next character with it, so \" does not close the
        // quote. In type "a # b" # c the cut for a comment comes at the second #.
        if (isQuoted && text[i] == '\\')
            ++i;
        else if (text[i] == '"')
            isQuoted = !isQuoted;
        else if (!isQuoted && marks.find(text[i]) != std::string_view::npos)
            return i;
    }
    return text.size();
}

// A quoted word is read as a JSON string, escapes included. One that does not parse comes back
// empty, which the callers in Words count as a mistake.
std::string Unquote(std::string_view word) {
    if (!word.starts_with('"')) return std::string(word);
    return Json::Parse(word).value_or(Json{}).AsString().value_or("");
}

// Hands out a line's words in turn, and remembers whether any was missing or of the wrong kind.
class Words {
public:
    explicit Words(std::string_view line) : rest_(line) {}

    bool AtEnd() const { return rest_.empty(); }
    bool WereAllUsedWell() const { return isWellFormed_ && AtEnd(); }
    void Check(bool condition) { isWellFormed_ &= condition; }
    bool StartWithNumber() const { return ParseNumber<double>(Words(*this).Next()).has_value(); }

    std::string_view Next() { return Take(FindUnquoted(rest_, kBlanks)); }
    std::string_view Rest() { return Take(rest_.size()); }
    std::string Text() { return NotEmpty(Unquote(Next())); }
    std::string RestAsText() { return NotEmpty(Unquote(Rest())); }

    double Number() {
        const auto number = ParseNumber<double>(Next());
        Check(number && *number >= 0 && *number <= kLargestNumber);
        // After a mistake, even an earlier one on the line, this is 0, so an empty `number` is not
        // read and the callers' casts get a value in range.
        return isWellFormed_ ? *number : 0;
    }
    double NumberOr(double fallback) { return AtEnd() ? fallback : Number(); }
    // Braces evaluate from left to right, which keeps x before y. Arguments of a function call
    // would have no such order.
    Vec2 Point() { return {static_cast<float>(Number()), static_cast<float>(Number())}; }

    Place NextPlace() {
        // A first word that reads as a number makes it a point. A label that shows 12 must be
        // written "12" in quotes, and -5 10 is a point that fails the range check.
        if (StartWithNumber()) return {std::nullopt, Point()};
        return {NextTarget(), {}};
    }
    Target NextTarget() {
        const Target target = Target::From(Next());
        Check(!target.name.empty());
        return target;
    }
    Json RestAsJson() {
        const auto json = Json::Parse(Rest());
        Check(json.has_value());
        return json.value_or(Json{});
    }

private:
    std::string_view Take(std::size_t length) {
        const std::string_view word = rest_.substr(0, length);
        // Trimming here keeps rest_ free of leading blanks, so an empty word can mean just one
        // thing: the line has run out. The constructor relies on a line that is trimmed already.
        rest_ = Trim(rest_.substr(length));
        Check(!word.empty());
        return word;
    }
    std::string NotEmpty(std::string text) {
        Check(!text.empty());
        return text;
    }

    std::string_view rest_;
    bool isWellFormed_ = true;
};

Command ReadTap(Words& words) {
    if (words.StartWithNumber()) return TapPoint{words.Point()};
    return TapTarget{words.NextTarget()};
}

Command ReadAim(Words& words) {
    Place from = words.NextPlace();
    Target target = words.NextTarget();
    std::optional<Place> at;
    if (!words.AtEnd()) at = words.NextPlace();
    return Aim{std::move(from), std::move(target), std::move(at)};
}

Command ReadPinch(Words& words) {
    const double factor = words.Number();
    words.Check(factor > 0);
    return Pinch{static_cast<float>(factor)};
}

Command ReadExpect(Words& words) {
    constexpr std::array<std::string_view, 4> kSigns{"==", "!=", "<", ">"};  // in the order of Comparison
    std::string pointer = words.Text();
    const auto sign = std::ranges::find(kSigns, words.Next());
    words.Check(sign != kSigns.end());
    // The position of the sign is the value of the enum: < is at 2, as is Comparison::Less. An
    // unknown sign gives 4, outside the enum, but the failed check above makes the whole script
    // fail.
    return Expect{std::move(pointer), static_cast<Comparison>(sign - kSigns.begin()), words.RestAsJson()};
}

Command ReadHost(Words& words) {
    const std::string_view verb = words.Next();
    // Parsed here, so that bad JSON is found before the script runs, and written out again because
    // the step carries text.
    if (verb == "put") return HostPut{words.Text(), words.RestAsJson().Dump()};
    words.Check(verb == "up" || verb == "down");
    return SetHost{verb == "up"};
}

Command ReadPeer(Words& words) {
    std::string name = words.Text();
    const std::string_view verb = words.Next();
    if (verb == "sticker") {
        const double pack = words.Number();
        return PeerSends{
            PeerSends::Sticker, std::move(name), {}, static_cast<int>(pack), static_cast<int>(words.Number())};
    }
    words.Check(verb == "says" || verb == "sends" || verb == "claims");
    const auto kind = verb == "says" ? PeerSends::Text : verb == "sends" ? PeerSends::Wire : PeerSends::Claim;
    return PeerSends{kind, std::move(name), words.RestAsText(), 0, 0};
}

// The picture is always a PNG, so a name that says otherwise is a slip.
Command ReadShot(Words& words) {
    std::string file = words.RestAsText();
    words.Check(file.ends_with(".png"));
    return Shot{std::move(file)};
}

Command ReadMonkey(Words& words) {
    const double seconds = words.Number();
    const bool isReckless = !words.AtEnd();
    if (isReckless) words.Check(words.Next() == "reckless");
    return Monkey{seconds, isReckless};
}

struct Syntax {
    std::string_view usage;  // begins with the command's name
    Command (*read)(Words&);
};

// Each usage serves twice: AddCommand looks for its first word, and shows the whole of it when a
// line has the wrong form. So the name must come first, with a blank or nothing after it.
constexpr Syntax kSyntax[] = {
    {"wait SECONDS", [](Words& w) -> Command { return Wait{w.Number()}; }},
    {"until TARGET [SECONDS]",
     [](Words& w) -> Command { return Until{w.NextTarget(), w.NumberOr(kDefaultPatienceSeconds)}; }},
    {"see TARGET", [](Words& w) -> Command { return See{w.NextTarget(), true}; }},
    {"not-see TARGET", [](Words& w) -> Command { return See{w.NextTarget(), false}; }},
    {"tap TARGET, or tap X Y", ReadTap},
    {"drag FROM TO, each X Y or a TARGET", [](Words& w) -> Command { return Drag{w.NextPlace(), w.NextPlace()}; }},
    {"aim FROM TARGET [AT], each place X Y or a TARGET", ReadAim},
    {"pinch FACTOR", ReadPinch},
    {"type TEXT", [](Words& w) -> Command { return Type{w.RestAsText()}; }},
    {"back", [](Words&) -> Command { return Back{}; }},
    {"expect POINTER ==|!=|<|> JSON", ReadExpect},
    {"print POINTER", [](Words& w) -> Command { return Print{w.Text()}; }},
    {"away SECONDS", [](Words& w) -> Command { return Away{w.Number()}; }},
    {"restart [SECONDS]", [](Words& w) -> Command { return Relaunch{w.NumberOr(0), false}; }},
    {"kill [SECONDS]", [](Words& w) -> Command { return Relaunch{w.NumberOr(0), true}; }},
    {"host down, host up, or host put PATH JSON", ReadHost},
    {"monkey SECONDS [reckless]", ReadMonkey},
    {"find-city", [](Words&) -> Command { return FindCity{}; }},
    {"follow SECONDS", [](Words& w) -> Command { return Follow{w.Number()}; }},
    {"play-story [CHAPTERS]",
     [](Words& w) -> Command {
         return PlayStory{static_cast<int>(w.NumberOr(MainMissionChapterBase::kChapterCount))};
     }},
    {"shot FILE.png", ReadShot},
    {"tree", [](Words&) -> Command { return Tree{}; }},
    {"peer NAME says TEXT, peer NAME sticker PACK NUMBER, peer NAME sends WIRE, or peer NAME claims NAME", ReadPeer},
};

class Parser {
public:
    explicit Parser(std::string& error) : error_(error) {}

    bool AddLines(std::string_view text, const std::filesystem::path& file, int depth) {
        std::istringstream lines{std::string(text)};
        int number = 0;
        for (std::string whole; std::getline(lines, whole);) {
            ++number;
            const std::string_view line = Trim(std::string_view(whole).substr(0, FindUnquoted(whole, "#")));
            if (line.empty()) continue;
            const std::string source = fmt::format("{}:{}: {}", file.string(), number, line);
            Words words(line);
            const std::string_view name = words.Next();
            const bool isAdded = name == "include" ? Include(file.parent_path() / words.RestAsText(), source, depth)
                                                   : AddCommand(name, words, source);
            if (!isAdded) return false;
        }
        return true;
    }

    Script script;

private:
    bool Include(const std::filesystem::path& file, const std::string& source, int depth) {
        // The script itself is at depth 0. One that includes itself is read down to depth 16, and
        // the next include fails. The same file included twice in a row is no circle and adds its
        // steps twice.
        if (depth == kMaxIncludeDepth) return Fail(source, "the includes go round in a circle");
        const auto text = ReadFile(file);
        // A mistake inside has already set the error with the inner file's name, so here it is
        // just passed on.
        return text ? AddLines(*text, file, depth + 1) : Fail(source, "cannot read " + file.string());
    }

    bool AddCommand(std::string_view name, Words& words, const std::string& source) {
        const auto syntax = std::ranges::find(kSyntax, name, [](const Syntax& s) { return Words(s.usage).Next(); });
        if (syntax == std::end(kSyntax)) return Fail(source, "unknown command");
        // Added before it is judged: a bad step stays in `script`, and ParseScript drops the whole
        // of it.
        script.push_back({source, syntax->read(words)});
        // Words left over are a mistake too: "back now" is answered with "the form is back".
        return words.WereAllUsedWell() || Fail(source, fmt::format("the form is {}", syntax->usage));
    }

    bool Fail(std::string_view source, std::string_view why) {
        error_ = fmt::format("{}: {}", source, why);
        return false;
    }

    std::string& error_;
};

}  // namespace

Target Target::From(std::string_view word) { return {Unquote(word), word.starts_with('"')}; }

std::optional<Script> ParseScript(std::string_view text, const std::filesystem::path& file, std::string& error) {
    Parser parser(error);
    if (!parser.AddLines(text, file, 0)) return std::nullopt;
    return std::move(parser.script);
}

std::optional<Script> LoadScript(const std::filesystem::path& file, std::string& error) {
    // The name stdin has no folder, so includes are looked for from the current one.
    if (file == "-") return ParseScript(std::string(std::istreambuf_iterator<char>(std::cin), {}), "stdin", error);
    if (const auto text = ReadFile(file)) return ParseScript(*text, file, error);
    error = "cannot read the script " + file.string();
    return std::nullopt;
}

}  // namespace wk::pilot
