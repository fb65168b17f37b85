/*
 * Keeps typed values in one map and stores them as JSON, split into a section for each type. The
 * constructor reads the sections back, the getters and Set work on the map alone, and Flush
 * rewrites the whole file if Set has changed anything since the last successful write.
 */
#include "engine/platform/preferences.hpp"

#include <array>

#include "engine/platform/files.hpp"
#include "engine/serial/json.hpp"

namespace wk {
namespace {

// The file keeps one object for each type, in the order of Preferences::Value.
constexpr std::array kSections{"ints", "floats", "strings"};

}  // namespace

// A file that is missing or does not parse becomes an empty Json. Entries that do not convert to
// their section's type are skipped one by one, and a key found in several sections keeps the value
// read last.
Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
    const Json stored = Json::Parse(ReadFile(file_).value_or("")).value_or(Json{});
    const auto read = [&](std::string_view section, auto as) {
        for (const auto& [key, json] : stored[section].Members())
            if (const auto value = (json.*as)()) values_[key] = *value;
    };
    read(kSections[0], &Json::AsInt);
    read(kSections[1], &Json::AsFloat);
    read(kSections[2], &Json::AsString);
}

// get_if gives null for another type, so GetInt on a key that holds a float returns the fallback
// without converting.
template <class T>
T Preferences::Get(std::string_view key, T fallback) {
    const auto& values = Current().values_;
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

// The type is not checked, so this can be true for a key whose getter still returns the fallback.
bool Preferences::Has(std::string_view key) { return Current().values_.contains(key); }
int Preferences::GetInt(std::string_view key, int fallback) { return Get(key, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }
std::string Preferences::GetString(std::string_view key, std::string fallback) { return Get(key, std::move(fallback)); }

void Preferences::Set(std::string_view key, Value value) {
    Preferences& self = Current();
    // Variants are equal only if their types match too, so replacing the int 1 with the float 1
    // counts as a change. Setting an equal value costs no write.
    if (const auto found = self.values_.find(key); found != self.values_.end() && found->second == value) return;
    self.values_[std::string(key)] = std::move(value);
    self.hasChanges_ = true;
}

bool Preferences::Flush() {
    Preferences& self = Current();
    if (!self.hasChanges_) return true;

    // The variant's index picks the section: a float has index 1 and goes to "floats". The order
    // of kSections must therefore follow that of Value.
    std::array<Json::Object, kSections.size()> sections;
    for (const auto& [key, value] : self.values_)
        sections[value.index()].push_back({key, std::visit([](const auto& held) { return Json(held); }, value)});
    Json stored;
    for (std::size_t i = 0; i < sections.size(); ++i) stored.Set(kSections[i], std::move(sections[i]));

    // The flag stays set after a failed write, which is what makes the next Flush try again.
    self.hasChanges_ = !WriteFileAtomically(self.file_, stored.Dump());
    return !self.hasChanges_;
}

}  // namespace wk
