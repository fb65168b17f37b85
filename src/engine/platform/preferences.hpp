// The device's key-value store. Changes stay in memory until Flush.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/ambient.hpp"

namespace wk {

// The Device owns it. A key that is missing, or holds another type, reads as the fallback.
class Preferences : public Ambient<Preferences> {
public:
    // A missing or damaged file gives an empty store.
    explicit Preferences(std::filesystem::path file);

    static bool Has(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string fallback = {});

    static void SetInt(std::string_view key, int value) { Set(key, value); }
    static void SetFloat(std::string_view key, float value) { Set(key, value); }
    static void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

    // False when the file could not be written; the next call tries again.
    static bool Flush();

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    static T Get(std::string_view key, T fallback);
    static void Set(std::string_view key, Value value);

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    bool hasChanges_ = false;
};

}  // namespace wk
