/*
 * Answers lookups by path from the main pack first and then from the named packs that have
 * finished opening. The static functions go through State::alive, whose last element is the newest
 * Resources; with none alive, lookups come back empty. A named pack goes from OpenPack, which
 * starts a worker, through PollPack, which takes the result on the caller's thread, to ClosePack.
 * The worker touches only its own copy of the file path; the shared state has no lock, so these
 * functions belong on one thread.
 */
#include "engine/assets/resources.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <map>

#include "engine/assets/natural_order.hpp"
#include "engine/assets/pack.hpp"
#include "engine/assets/pack_format.hpp"

namespace wk {
namespace {

// The worker's result. The error travels along so that PollPack can report it on the caller's
// thread.
struct OpenedPack {
    std::unique_ptr<Pack> pack;
    std::string error;
};

// A valid `opening` means loading, a set `pack` means ready, and neither means failed.
struct NamedPack {
    std::future<OpenedPack> opening;
    int polls = 0;
    std::unique_ptr<Pack> pack;
};

// The closing slash keeps "tank" from matching "tanks/a"; an empty folder stays empty and matches
// everything.
std::string FolderPrefix(std::string_view folder) {
    return folder.empty() || folder.ends_with('/') ? std::string(folder) : fmt::format("{}/", folder);
}

// Sorts the whole list each time, since a pack is in byte order, with "frame10" before "frame2",
// and the paths of earlier packs must be merged in.
void AppendPaths(const Pack& pack, std::string_view prefix, std::vector<std::string>& paths) {
    for (const Pack::Asset& asset : pack.StartingWith(prefix)) paths.emplace_back(asset.path);
    std::ranges::sort(paths, NaturalLess);
}

}  // namespace

struct Resources::State {
    std::filesystem::path folder;
    Options options;
    std::unique_ptr<Pack> main;
    std::map<std::string, NamedPack, std::less<>> named;

    static inline std::vector<State*> alive;

    // Stops at the first pack for which `visit` gives true.
    static void VisitPacks(const auto& visit) {
        // The main pack goes first, so in Find its asset wins over one with the same path in a
        // named pack.
        if (alive.empty() || visit(*alive.back()->main)) return;
        for (const auto& [name, slot] : alive.back()->named)
            if (slot.pack && visit(*slot.pack)) return;
    }

    static std::pair<const Pack*, const Pack::Asset*> Find(std::string_view path) {
        std::pair<const Pack*, const Pack::Asset*> found;
        VisitPacks([&](const Pack& pack) {
            // After a miss `first` still names the last pack visited, so callers must test
            // `second`.
            found = {&pack, pack.Find(path)};
            return found.second != nullptr;
        });
        return found;
    }

    static NamedPack* Named(std::string_view name) {
        if (alive.empty()) return nullptr;
        const auto found = alive.back()->named.find(name);
        return found == alive.back()->named.end() ? nullptr : &found->second;
    }
};

std::unique_ptr<Resources> Resources::Open(const std::filesystem::path& folder, std::string& error, Options options) {
    auto main = Pack::Open(pack_format::FileOf(folder, pack_format::kMainPack), error);
    if (!main) return nullptr;
    // Better to hear of a broken install now than in the middle of a battle.
    for (const Pack::Asset& listed : main->StartingWith(pack_format::kPackFolder)) {
        const std::string_view name = listed.path.substr(pack_format::kPackFolder.size());
        // Opened only for the check, and dropped again at once.
        if (!Pack::Open(pack_format::FileOf(folder, name), error)) return nullptr;
    }
    return std::unique_ptr<Resources>(
        new Resources(std::make_unique<State>(State{folder, options, std::move(main), {}})));
}

Resources::Resources(std::unique_ptr<State> state) : state_(std::move(state)) { State::alive.push_back(state_.get()); }

// Erasing by value lets instances go in any order.
Resources::~Resources() { std::erase(State::alive, state_.get()); }

bool Resources::Has(std::string_view path) { return State::Find(path).second != nullptr; }

Sprite Resources::FindSprite(std::string_view path) {
    const auto [pack, asset] = State::Find(path);
    return asset ? pack->SpriteOf(*asset) : Sprite{};
}

Sprite Resources::LoadSprite(std::string_view path) {
    Sprite sprite = FindSprite(path);
    if (!sprite) ReportContentFault(fmt::format("missing picture \"{}\"", path));
    return sprite;
}

std::vector<Sprite> Resources::FindSprites(std::string_view folder) {
    const std::string prefix = FolderPrefix(folder);
    std::vector<Sprite> sprites;
    State::VisitPacks([&](const Pack& pack) {
        for (const Pack::Asset& asset : pack.StartingWith(prefix))
            if (asset.IsSprite()) sprites.push_back(pack.SpriteOf(asset));
        // Giving false goes on to the remaining packs, so a folder may be spread over several.
        return false;
    });
    std::ranges::sort(sprites, NaturalLess, &Sprite::Path);
    return sprites;
}

std::vector<Sprite> Resources::LoadSprites(std::string_view folder) {
    std::vector<Sprite> sprites = FindSprites(folder);
    if (sprites.empty()) ReportContentFault(fmt::format("missing pictures \"{}\"", folder));
    return sprites;
}

std::optional<std::string_view> Resources::FindText(std::string_view path) {
    const Pack::Asset* asset = State::Find(path).second;
    if (!asset || asset->IsSprite()) return std::nullopt;
    return asset->bytes;
}

std::string_view Resources::LoadText(std::string_view path) {
    const auto text = FindText(path);
    if (!text) ReportContentFault(fmt::format("missing resource \"{}\"", path));
    return text.value_or("");
}

std::vector<std::string> Resources::List(std::string_view folder) {
    std::vector<std::string> paths;
    State::VisitPacks([&](const Pack& pack) {
        AppendPaths(pack, FolderPrefix(folder), paths);
        return false;
    });
    return paths;
}

std::optional<Resources::Sound> Resources::FindSound(std::string_view name) {
    const Pack::Asset* asset = State::Find(fmt::format("{}{}", pack_format::kSoundFolder, name)).second;
    if (!asset) return std::nullopt;
    return Sound{asset->bytes, asset->seconds};
}

Resources::Sound Resources::LoadSound(std::string_view name) {
    const auto sound = FindSound(name);
    if (!sound) ReportContentFault(fmt::format("missing sound \"{}\"", name));
    return sound.value_or(Sound{});
}

void Resources::OpenPack(std::string_view name) {
    if (State::alive.empty()) return;
    State& state = *State::alive.back();
    NamedPack& slot = state.named[std::string(name)];
    // A pack that is open or opening is left alone; a failed one is neither, and is tried again.
    if (slot.pack || slot.opening.valid()) return;
    slot.polls = 0;
    slot.opening = std::async(std::launch::async, [file = pack_format::FileOf(state.folder, name)] {
        OpenedPack opened;
        opened.pack = Pack::Open(file, opened.error);
        return opened;
    });
}

PackState Resources::PollPack(std::string_view name) {
    NamedPack* slot = State::Named(name);
    if (!slot) return PackState::Closed;
    if (slot->opening.valid()) {
        // With pollsToOpenPack at 3, two polls give Loading and the third settles, waiting in
        // `get` if the worker is not done yet.
        const int fixedPolls = State::alive.back()->options.pollsToOpenPack;
        const bool due = fixedPolls > 0 ? ++slot->polls >= fixedPolls
                                        : slot->opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        if (!due) return PackState::Loading;
        // `get` leaves the future invalid, so later polls skip this block and a failure is
        // reported once.
        OpenedPack opened = slot->opening.get();
        slot->pack = std::move(opened.pack);
        if (!slot->pack) ReportContentFault(opened.error);
    }
    return slot->pack ? PackState::Ready : PackState::Failed;
}

void Resources::ClosePack(std::string_view name) {
    // Erasing a pack that is still opening waits for its worker, because a future from std::async
    // blocks in its destructor.
    if (State::Named(name)) State::alive.back()->named.erase(std::string(name));
}

std::vector<std::string> Resources::ListPack(std::string_view name) {
    std::vector<std::string> paths;
    if (const NamedPack* slot = State::Named(name); slot && slot->pack) AppendPaths(*slot->pack, "", paths);
    return paths;
}

void Resources::ReleaseUnused() {
    State::VisitPacks([](const Pack& pack) {
        pack.ReleaseUnused();
        return false;
    });
}

}  // namespace wk
