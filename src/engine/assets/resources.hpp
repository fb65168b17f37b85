// Finds baked pictures, texts and sounds by path, in the main pack and in whichever named packs are open.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/sprite.hpp"

namespace wk {

enum class PackState { Closed, Loading, Ready, Failed };

// The engine owns one; the static functions reach the newest that is alive, and find nothing while there is none.
class Resources {
public:
    struct Options {
        // Above 0, a named pack settles on exactly this poll, however long its thread takes, so that runs repeat.
        int pollsToOpenPack = 0;
    };

    // Checks every pack in the folder. If one is missing or damaged, gives nothing and leaves one line in `error`.
    static std::unique_ptr<Resources> Open(const std::filesystem::path& folder, std::string& error, Options options);
    static std::unique_ptr<Resources> Open(const std::filesystem::path& folder, std::string& error) {
        return Open(folder, error, {});
    }
    ~Resources();

    // A Load function reports a miss as a content fault; Find and Has are quiet.
    static bool Has(std::string_view path);
    static Sprite FindSprite(std::string_view path);
    static Sprite LoadSprite(std::string_view path);
    // Every sprite below a folder, or every frame of a sheet, in natural order ("2" before "10").
    static std::vector<Sprite> FindSprites(std::string_view folder);
    static std::vector<Sprite> LoadSprites(std::string_view folder);

    // The bytes of a table, language, rig or font. They stay valid while their pack is open; the main pack always is.
    static std::optional<std::string_view> FindText(std::string_view path);
    static std::string_view LoadText(std::string_view path);
    // The paths of everything below a folder, in natural order.
    static std::vector<std::string> List(std::string_view folder);

    // Effects and music go by bare name ("01_ClickNext").
    struct Sound {
        std::string_view ogg;
        float seconds = 0;
    };
    static std::optional<Sound> FindSound(std::string_view name);
    static Sound LoadSound(std::string_view name);

    // Starts opening a named pack ("tank/army anim") on a worker thread. Poll it once a frame; from Ready on, the
    // functions above find its assets. Sprites that are still held outlive ClosePack.
    static void OpenPack(std::string_view name);
    static PackState PollPack(std::string_view name);
    static void ClosePack(std::string_view name);
    // The paths in a pack that is Ready, in natural order.
    static std::vector<std::string> ListPack(std::string_view name);

    // Drops the texture of every page that no Sprite refers to. It only reads one counter a page.
    static void ReleaseUnused();

private:
    struct State;
    explicit Resources(std::unique_ptr<State> state);

    std::unique_ptr<State> state_;
};

inline constexpr std::string_view kBlackFontPath = "Fonts/Lato-Black";
inline constexpr std::string_view kBoldFontPath = "Fonts/Lato-Bold";

}  // namespace wk
