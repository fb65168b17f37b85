/*
 * Sets up one launch of the game on a simulated clock and then drives it frame by frame. Launch
 * opens the packs, the device and the host in that order, stores what the options ask for, seeds
 * chance and only then makes the Game, which relies on all of these. Frame moves the clock, the
 * game and the peers together, while Sleep moves the clock alone. CarryAfter hands the clock and
 * the state of the host on to the next launch.
 */
#include "pilot/session.hpp"

#include <fmt/format.h>

#include <thread>

#include "chat/rooms/chat_data_manager.hpp"
#include "city/offline/normal_reward_control.hpp"
#include "city/scene/main_menu_control.hpp"
#include "engine/core/camera.hpp"
#include "engine/core/random.hpp"
#include "engine/core/stage.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/render/bitmap.hpp"
#include "engine/render/viewport.hpp"
#include "foundation/assets/load_source.hpp"
#include "foundation/prefs/player_prefs_manager.hpp"
#include "foundation/save/local_data_manager.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "pilot/gallery.hpp"
#include "pilot/peer.hpp"
#include "pilot/player_record.hpp"
#include "story/script/story_control.hpp"

namespace wk::pilot {
namespace {

constexpr double kFramesPerSecond = 60;
constexpr double kStartUpPatienceSeconds = 60;
constexpr std::uint64_t kSeedStride = 0x9E3779B97F4A7C15;
// A host elsewhere or on threads of its own answers in real time, so simulated time must not outrun it by too much.
constexpr std::chrono::milliseconds kPauseForRemoteHost{1};

DeviceClock::Duration ToDuration(double seconds) {
    return std::chrono::round<DeviceClock::Duration>(std::chrono::duration<double>(seconds));
}

// Counted in the data folder: a host that drew the same chance twice would hand out the same account twice.
std::uint64_t CountLaunch() {
    // A missing or unreadable count reads as 0. The new one is written before the launch goes on,
    // so a launch that fails later has still used up its number.
    const auto file = Device::DataFolder() / "pilot-launches";
    const auto earlier = ParseNumber<std::uint64_t>(ReadFile(file).value_or("")).value_or(0);
    Require(WriteFileAtomically(file, std::to_string(earlier + 1)), "cannot count the launch");
    return earlier;
}

// The game asks the device only for a new player. One with a prepared record would have been asked on an earlier day.
void StoreLanguage(const std::string& name) {
    PlayerPrefsManager::SetLanguage(name);
    Require(Preferences::Flush(), "cannot store the language");
}

// Takes it out of the city just before it would start a step, at every visit.
void LeaveStoryOut() {
    MainMenuControl::SetUpAllBuilding.Add(&Stage::Kept(), [] { StoryControl::Instance->node().Destroy(); });
}

}  // namespace

Session::Session(Options options, const Carry& carry)
    : options_(std::move(options)), clock_(options_.time), isHostUp_(carry.isHostUp) {
    clock_.Advance(carry.elapsed);
    if (options_.size.IsEmpty()) options_.size = kDefaultSize;
    Screen::SetCanvasSize(Viewport::For(options_.size.width, options_.size.height).canvasSize);
    SetContentFaultHandler([this](std::string_view fault) {
        // Each fault is kept once, until TakeContentFaults empties the list. The handler holds
        // `this`, which is why the destructor takes it away.
        if (std::ranges::count(contentFaults_, fault) == 0) contentFaults_.emplace_back(fault);
    });
}

// A game ended without quitting, as a kill would, still lets the save's writer finish: whatever looks at the folder
// next must not race it.
Session::~Session() {
    // Ended by hand because the game must be gone before the wait for the writer below.
    game_.reset();
    LocalDataManager::FinishSaving();
    SetContentFaultHandler({});
}

std::unique_ptr<Session> Session::Launch(Options options, const Carry& carry, std::string& error) {
    // Done before the options are moved from, and before OpenDevice counts the launch, so missing
    // packs cost no number.
    auto packs = Game::OpenPacks(error, {.pollsToOpenPack = options.framesToOpenPack});
    if (!packs) return nullptr;
    std::unique_ptr<Session> self(new Session(std::move(options), carry));
    // The device comes first, as Connect uses the seed that OpenDevice works out. On failure the
    // half-made session is destroyed, and its destructor copes without a game.
    if (!self->OpenDevice(error) || !self->Connect(error)) return nullptr;

    // Cleared before Addresses is called, which passes the channel on: a relaunch was not opened
    // from a notification.
    if (carry.isRelaunch) self->options_.notificationChannel.clear();
    const Options& setup = self->options_;
    // A relaunch leaves the language and the record as the last launch left them. Storing them
    // again would undo what the player has done since.
    if (!setup.language.empty() && !carry.isRelaunch) StoreLanguage(setup.language);
    if (setup.record && !carry.isRelaunch && !PlantRecord(*setup.record, *self->transport_, self->Addresses(), error))
        return nullptr;
    // Nothing drawn during the set-up above can shift the game's own chance, since the seed is set
    // right before the game is made.
    Random::Seed(self->seed_);
    self->game_ = std::make_unique<Game>(std::move(packs), *self->transport_, self->Addresses());
    if (!setup.hasStory || !setup.galleryPage.empty()) LeaveStoryOut();
    NormalRewardControl::greetsWithEvents = setup.hasGreeting;

    if (!setup.galleryPage.empty()) {
        if (!self->FinishStartUp()) {
            error = "start-up did not finish, so the gallery cannot open";
            return nullptr;
        }
        GalleryPage::Open(setup.galleryPage);
    }
    self->Frame();
    return self;
}

bool Session::OpenDevice(std::string& error) {
    const auto browser = [this](const std::string& url) {
        openedLinks_.push_back(url);
        fmt::print("opened {}\n", url);
        return true;
    };
    device_ = Device::Open({.dataFolder = options_.dataFolder,
                            .newId = fmt::format("pilot-{}", options_.seed),
                            .language = ParseSystemLanguage(options_.language.empty() ? "English" : options_.language),
                            .clock = &clock_,
                            .browser = browser},
                           error);
    // The first launch in a folder counts 0 and plays with the seed as given; the next one adds
    // the stride once, the third twice. The count lies in the device's folder, so the device must
    // be open.
    if (device_) seed_ = options_.seed + kSeedStride * CountLaunch();
    return device_ != nullptr;
}

bool Session::Connect(std::string& error) {
    // There are three hosts to play on: one at a given address, an own one on its threads, and an
    // own one called directly. ownHost_ is set for the last alone, and PeerNamed and SetHostUp
    // need it.
    if (!options_.hostUrl.empty()) {
        transport_ = MakeCurlTransport();
        return true;
    }
    if (options_.isHostOnItsThreads) {
        // Its threads must not read the simulated clock, which moves on this one: it keeps the same hours in real time.
        const auto now = [start = clock_.Utc(), began = std::chrono::steady_clock::now()] {
            return std::chrono::floor<std::chrono::seconds>(start + (std::chrono::steady_clock::now() - began));
        };
        server_ = host::Server::Start(
            {.dataFolder = Game::OwnHostFolder(), .replacesDamagedStore = true, .clock = now, .cheapHashing = true});
        if (!server_) {
            error = "the host cannot start";
            return false;
        }
        transport_ = MakeCurlTransport();
        return true;
    }
    const auto now = [this] { return std::chrono::floor<std::chrono::seconds>(clock_.Utc()); };
    try {
        auto direct = std::make_unique<DirectTransport>(
            host::Options{.dataFolder = Game::OwnHostFolder(), .replacesDamagedStore = true, .clock = now}, seed_);
        ownHost_ = direct.get();
        transport_ = std::move(direct);
    } catch (const std::exception& failure) {
        error = fmt::format("the host cannot start: {}", failure.what());
        return false;
    }
    ownHost_->SetHostUp(isHostUp_);
    return true;
}

ServiceSettings Session::Addresses() const {
    return {.hostUrl = ownHost_  ? DirectTransport::kUrl
                       : server_ ? server_->Url()
                                 : options_.hostUrl,
            .isOwnHost = ownHost_ != nullptr || server_ != nullptr,
            .translationUrl = ownHost_ ? DirectTransport::kTranslatorUrl : "",
            .openedFromChannel = options_.notificationChannel};
}

void Session::WaitForNextFrame() {
    constexpr auto kFrame = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1 / kFramesPerSecond));
    const auto now = std::chrono::steady_clock::now();
    // A late frame is not made up for. With the last one due at 100 ms and the time now 150, the
    // next would be due at 116.7, so it becomes 150 with no sleep. The first call, from a zero
    // time point, does not wait either.
    nextFrame_ = std::max(nextFrame_ + kFrame, now);
    std::this_thread::sleep_until(nextFrame_);
}

void Session::Frame(float seconds, const Action& draw) {
    if (!ownHost_ && isPaced_) std::this_thread::sleep_for(kPauseForRemoteHost);
    clock_.Advance(ToDuration(static_cast<double>(seconds)));
    game_->Frame(seconds, draw);
    for (const auto& peer : peers_) peer->Poll();
}

Peer& Session::PeerNamed(const std::string& name) {
    for (const auto& peer : peers_)
        if (peer->Name() == name) return *peer;
    const int avaId = static_cast<int>(peers_.size() + 1) % LoadSource::AvaCount;
    const std::string region(EnumName(ChatDataManager::Instance->data.chatRegion));
    // Held by pointer, so the reference stays good when peers_ grows.
    return *peers_.emplace_back(std::make_unique<Peer>(*ownHost_, name, avaId, region));
}

bool Session::RunFor(double seconds, const std::function<bool()>& isDone) {
    // Asks `isDone` once more than it runs frames: 0.05 seconds are 3 frames and 4 questions, the
    // last after the final frame. With 0 seconds it asks once and runs none, and without `isDone`
    // it gives false.
    for (auto frames = std::llround(seconds * kFramesPerSecond);; --frames) {
        if (isDone && isDone()) return true;
        if (frames <= 0) return false;
        Frame();
    }
}

bool Session::FinishStartUp() {
    return RunFor(kStartUpPatienceSeconds,
                  [] { return Scenes::Active() > Index(SceneName::LoginScene) && !LoadSceneManager::isLoading; });
}

void Session::Away(double seconds) {
    Application::SetPaused(true);
    Sleep(seconds);
    Application::SetPaused(false);
    Application::SetFocus(true);
    // An ordinary frame: the game is not handed the time away as a frame's length and has to find
    // it on the clock.
    Frame();
}

void Session::Sleep(double seconds) { clock_.Advance(ToDuration(seconds)); }

Carry Session::CarryAfter(double seconds) const {
    return {.elapsed = clock_.Uptime() + ToDuration(seconds), .isHostUp = isHostUp_, .isRelaunch = true};
}

void Session::SetHostUp(bool isUp) {
    isHostUp_ = isUp;
    ownHost_->SetHostUp(isUp);
}

bool Session::SaveScreenshot(const std::filesystem::path& file) const {
    std::error_code ignored;
    // A failure here is left to show in the result of SavePng; a bare file name has no folder to
    // create.
    std::filesystem::create_directories(file.parent_path(), ignored);
    return TakeScreenshot(options_.size.width, options_.size.height).SavePng(file);
}

}  // namespace wk::pilot
