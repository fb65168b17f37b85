/*
 * Reads rows of "key = texts" grouped under [category] headings, checks them and writes one JSON
 * blob for each language. Read gathers all files into one shared map, so a key must be unique
 * within its category across files. Each row passes Check as it is read, and CheckNames then makes
 * sure that named game items have a word. BakeWords can therefore index every word by language
 * without further tests, and adds no blob until all checks are done.
 */
#include "bake/words.hpp"

#include <algorithm>
#include <array>
#include <map>
#include <nlohmann/json.hpp>

#include "bake/error.hpp"
#include "bake/support.hpp"
#include "bake/tables/table_sources.hpp"
#include "city/data/construction_type.hpp"

namespace wk::bake {
namespace {

namespace fs = std::filesystem;

// The order in kLanguages is the order of the columns in a row. The position serves only to name
// the output: the third column, Russian, goes to "Data/Language/03.Russian".
struct Language {
    int position;  // in the game's list of languages
    std::string_view name;
};
constexpr std::array<Language, 5> kLanguages{
    {{0, "English"}, {2, "German"}, {3, "Russian"}, {11, "Turkish"}, {12, "Vietnamese"}}};

// Holds one text for each column, under the same index as kLanguages; file and line are kept for
// error messages.
struct Word {
    fs::path file;
    int line = 0;
    std::vector<std::string> texts = {};
};
using Categories = std::map<std::string, std::map<std::string, Word>>;

// A line that starts with "|" continues the one before it.
std::vector<Line> JoinedLines(const fs::path& file) {
    // A joined line keeps the number of its first part, so errors in any part of it point there.
    std::vector<Line> lines;
    for (const Line& line : ReadLines(file)) {
        if (line.text[0] == '|' && !lines.empty())
            lines.back().text += line.text;
        else
            lines.push_back(line);
    }
    return lines;
}

// Turns \n into a line break and \s into a space, and drops the backslash before any other
// character. A lone backslash at the end stays. Since Columns trims before it calls this, \s is
// the way to keep a space at either end of a text.
std::string Unescaped(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool escaped = text[i] == '\\' && i + 1 < text.size();
        const char c = text[escaped ? ++i : i];
        plain += escaped && c == 'n' ? '\n' : escaped && c == 's' ? ' ' : c;
    }
    return plain;
}

// Splits at each bare "|", so "Yes | = | a\|b" gives "Yes", "Yes" and "a|b". The loop runs one
// step past the end to close the last column, which means that even an empty row yields one empty
// text; Check relies on that when it reads the first.
std::vector<std::string> Columns(std::string_view row) {
    std::vector<std::string> texts;
    for (std::size_t start = 0, at = 0; at <= row.size(); ++at) {
        if (at + 1 < row.size() && row[at] == '\\') {
            ++at;
        } else if (at == row.size() || row[at] == '|') {
            const std::string_view text = Trim(row.substr(start, at - start));
            // A lone "=" repeats the first column. The test comes before unescaping, so "\=" still
            // writes a real equals sign.
            texts.push_back(text == "=" && !texts.empty() ? texts[0] : Unescaped(text));
            start = at + 1;
        }
    }
    return texts;
}

// What follows each "_", sorted, since a translation may reorder its inserts.
std::string Placeholders(std::string_view text) {
    std::string digits;
    // "_1 of _0" gives "01". A "_" at the very end adds a space, which Check then refuses as no
    // digit.
    for (std::size_t at = 0; (at = text.find('_', at)) != text.npos;) digits += ++at < text.size() ? text[at] : ' ';
    std::ranges::sort(digits);
    return digits;
}

void Check(const std::string& key, const Word& word) {
    const auto fail = [&](std::string_view what) {
        throw Error(word.file, word.line, fmt::format("\"{}\" {}", key, what));
    };
    if (word.texts.size() > kLanguages.size()) fail("has too many texts");
    // Each number must be below the count of placeholders: "_0 and _2" gives "02", and 2 is not
    // below 2, so it fails. Using _0 twice passes.
    const std::string english = Placeholders(word.texts[0]);
    // The game counts every "_" and expects that many inserts.
    for (const char digit : english)
        if (digit < '0' || digit > '9' || digit - '0' >= std::ssize(english))
            fail("must number its placeholders from _0 up");
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        // A short row fails here and not by its count, so that the message can name the language.
        if (i >= word.texts.size() || word.texts[i].empty()) fail(fmt::format("lacks its {} text", kLanguages[i].name));
        if (Placeholders(word.texts[i]) != english)
            fail(fmt::format("has other placeholders in {}", kLanguages[i].name));
        // Dumping throws on bytes that are not UTF-8. Trying it here ties the fault to its row,
        // which the dump in BakeWords could no longer name.
        try {
            std::ignore = nlohmann::json(key + word.texts[i]).dump();
        } catch (const nlohmann::json::exception&) {
            fail("is not UTF-8");
        }
    }
}

void Read(const fs::path& file, Categories& categories) {
    std::map<std::string, Word>* category = nullptr;
    for (const auto& [number, indented, text] : JoinedLines(file)) {
        const std::size_t equals = text.find('=');
        // A heading holds no "=", so "[a=b]" is read as a word. Naming a category again, even in
        // another file, adds to the same one.
        if (equals == text.npos && text.starts_with('[') && text.ends_with(']')) {
            category = &categories[text.substr(1, text.size() - 2)];
            continue;
        }
        if (!category) throw Error(file, number, "expected a [category] first");
        if (equals == text.npos || equals == 0) throw Error(file, number, "expected \"key = en | de | ru | tr | vi\"");
        const std::string key = Unescaped(Trim(text.substr(0, equals)));
        // When the key exists, emplace leaves the earlier word in place, so the error below can
        // tell where that one stands.
        const auto [entry, isNew] = category->emplace(key, Word{file, number, Columns(text.substr(equals + 1))});
        const Word& word = entry->second;
        if (!isNew)
            throw Error(file, number, fmt::format("\"{}\" is already at {}:{}", key, word.file.string(), word.line));
        Check(key, word);
    }
}

// Whatever the player reads a name of: the tables' rows, and the city's buildings and houses.
void CheckNames(const fs::path& content, const Categories& categories) {
    if (!fs::exists(content / "tables")) return;
    const FirebaseCommonData tables = ReadTableSources(content / "tables");
    std::vector<std::string> names(towerNames.begin(), towerNames.end());
    names.insert(names.end(), resourceHouseNames.begin(), resourceHouseNames.end());
    for (const auto& tank : tables.listHeavyTanksStats) names.push_back(tank.nameArmy);
    for (const auto& companion : tables.listBeautiesStats) names.push_back(companion.beautyName);
    for (const auto& gift : tables.listBeautyGiftsStats) names.push_back(gift.giftName);
    // Without a [names] category the first name fails the lookup, just as a missing word does.
    const auto found = categories.find("names");
    for (const std::string& name : names)
        if (found == categories.end() || !found->second.contains(name))
            throw Error(content / "text" / "names.txt", fmt::format("\"{}\" has no word under [names]", name));
}

}  // namespace

void BakeWords(const fs::path& content, Output& output) {
    using Json = nlohmann::json;
    Categories categories;
    for (const fs::path& file : FilesIn(content / "text", ".txt")) Read(file, categories);
    CheckNames(content, categories);

    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        Json listCategory = Json::array();
        // Both maps are sorted, so the order of the output does not depend on which file a word
        // came from.
        for (const auto& [name, words] : categories) {
            Json listWord = Json::array();
            for (const auto& [key, word] : words) listWord.push_back({{"key", key}, {"content", word.texts[i]}});
            listCategory.push_back({{"categoryName", name}, {"listWord", std::move(listWord)}});
        }
        const auto& [position, name] = kLanguages[i];
        const Json language{{"languageName", name}, {"listCategory", std::move(listCategory)}};
        output.blobs.push_back(
            {fmt::format("Data/Language/{:02}.{}", position, name), content / "text", language.dump()});
    }
}

}  // namespace wk::bake
