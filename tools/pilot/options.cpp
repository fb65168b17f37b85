/*
 * Turns the command line into the fields of an Options object. Table pairs a row of name,
 * placeholder and help with a reader that parses the text, writes the field in place and gives
 * false to refuse the value. An option that is not given leaves its field at the default from the
 * header. isHostOnItsThreads has no row here, so the command line cannot change it.
 */
#include "pilot/options.hpp"

#include <algorithm>
#include <cstdio>

#include "pilot/gallery.hpp"

namespace wk::pilot {
namespace {

std::optional<std::chrono::sys_seconds> ParseTime(const std::string& text) {
    using namespace std::chrono;
    // Since end starts at 0 and %n writes it after the last field, a text that breaks off early
    // leaves it at 0.
    int y = 0, end = 0;
    unsigned m = 0, d = 0, hour = 0, minute = 0, second = 0;
    std::sscanf(text.c_str(), "%4d-%2u-%2uT%2u:%2u:%2u%n", &y, &m, &d, &hour, &minute, &second, &end);
    const year_month_day date{year(y), month(m), day(d)};
    // The full example in the help is 19 characters long and sets end to 19; one more character
    // after the seconds is refused. The calendar check turns away days such as February 30.
    if (end != std::ssize(text) || !date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return sys_days(date) + hours(hour) + minutes(minute) + seconds(second);
}

template <class T>
bool Assign(T& field, const std::optional<T>& value) {
    // Without a value the field keeps what it had.
    if (value) field = *value;
    return value.has_value();
}

}  // namespace

CommandLine Options::Table() {
    // Static, so the text outlives this call, whatever the table keeps of it.
    static const std::string galleryHelp =
        fmt::format("after start-up, open a page: {}", fmt::join(GalleryPage::Names(), ", "));
    // A second operand is refused, because the first has filled script.
    const auto readScript = [this](std::string_view value) { return script.empty() && ReadText(script)(value); };
    const auto readSeed = [this](std::string_view value) { return Assign(seed, ParseNumber<std::uint64_t>(value)); };
    const auto readTime = [this](std::string_view value) { return Assign(time, ParseTime(std::string(value))); };
    const auto readRecord = [this](std::string_view file) {
        // A file that cannot be read is parsed as empty text, and a top level that is not an
        // object is refused, as the patch goes by keys.
        record = Json::Parse(ReadFile(file).value_or(""));
        return record && record->IsObject();
    };
    const auto readGallery = [this](std::string_view name) {
        galleryPage = name;
        return std::ranges::count(GalleryPage::Names(), galleryPage) > 0;
    };
    const auto readNoStory = [this](std::string_view) {
        hasStory = false;
        return true;
    };
    // The assignment itself yields true, so it sets the flag and accepts the option at once.
    const auto readGreeting = [this](std::string_view) { return hasGreeting = true; };
    const auto readWindow = [this](std::string_view) { return hasWindow = true; };
    const auto readPackFrames = [this](std::string_view value) {
        return Assign(framesToOpenPack, ParseNumber<int>(value)) && framesToOpenPack > 0;
    };

    // Rows with an empty placeholder are flags, and their readers ignore the text they are handed.
    return {
        .program = kProgram,
        .operandName = "SCRIPT|-",
        .readOperand = readScript,
        .options = {
            {"--data", "DIR", "the data folder (default: a temporary one)", ReadText(dataFolder)},
            {"--out", "DIR", "where screenshots go (default: here)", ReadText(outFolder)},
            {"--seed", "N", "of all chance (default: 1)", readSeed},
            {"--time", "YYYY-MM-DDThh:mm:ss", "when the run starts (default: 2026-03-04T10:00:00)", readTime},
            {"--record", "FILE.json", "a merge patch over a new player's remote record", readRecord},
            {"--no-story", "", "leave a new player's city to the script, without the opening", readNoStory},
            {"--greeting", "", "let the events dialog greet the city after sign-in, as the game does", readGreeting},
            {"--host", "URL", "play on this service host instead of the built-in one", ReadUrl(hostUrl)},
            {"--language", "NAME", "of the device and, until the player picks one, the game", ReadText(language)},
            {"--notification", "CHANNEL", "open the game as from a notification", ReadText(notificationChannel)},
            {"--size", "WxH", "of the screen (default: 828x1472)", ReadSize(size)},
            {"--gallery", "NAME", galleryHelp, readGallery},
            {"--window", "", "play by hand in a real window, after the script if there is one", readWindow},
            {"--pack-frames", "N", "frames each pack of art takes to open (default: 2)", readPackFrames},
        }};
}

}  // namespace wk::pilot
