// One launch of the real game on a simulated device, with its host in the same process.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/game.hpp"
#include "direct/direct_transport.hpp"
#include "engine/platform/device.hpp"
#include "host/server.hpp"
#include "pilot/options.hpp"

namespace wk::pilot {

class Peer;

// What the world remembers from one launch to the next, apart from the data folder.
struct Carry {
    DeviceClock::Duration elapsed{};
    bool isHostUp = true;
    bool isRelaunch = false;
};

class Session {
public:
    static constexpr PixelSize kDefaultSize{828, 1472};

    // The options must name a data folder. On failure, gives nothing and one line in `error`.
    static std::unique_ptr<Session> Launch(Options options, const Carry& carry, std::string& error);
    ~Session();

    void Frame(float seconds = Engine::kFrameSeconds, const Action& draw = {});
    // A host that is not answered in place is given a moment before each frame, unless measured frames run flat out.
    void KeepPace(bool isPaced) { isPaced_ = isPaced; }
    // Sleeps out what is left of a frame's real time since the last call, as the game's display would: a host with
    // real timers then keeps the hours that the game does.
    void WaitForNextFrame();
    // Stops early, and says true, as soon as `isDone` does.
    bool RunFor(double seconds, const std::function<bool()>& isDone = {});
    // False if the home scene is not reached in good time.
    bool FinishStartUp();
    void Away(double seconds);
    // The device is suspended, and the game is told nothing.
    void Sleep(double seconds);
    // What a launch after this long would start from.
    Carry CarryAfter(double seconds) const;

    // Null when playing on a host elsewhere.
    DirectTransport* OwnHost() const { return ownHost_; }
    // Another player on the own host, made at the first call with that name. Polled with every frame.
    Peer& PeerNamed(const std::string& name);
    void SetHostUp(bool isUp);

    const Options& Setup() const { return options_; }
    std::uint64_t Seed() const { return seed_; }
    bool SaveScreenshot(const std::filesystem::path& file) const;
    const std::vector<std::string>& OpenedLinks() const { return openedLinks_; }
    bool HasContentFaults() const { return !contentFaults_.empty(); }
    std::vector<std::string> TakeContentFaults() { return std::exchange(contentFaults_, {}); }

private:
    Session(Options options, const Carry& carry);

    bool OpenDevice(std::string& error);
    bool Connect(std::string& error);
    ServiceSettings Addresses() const;

    Options options_;
    SimulatedClock clock_;
    bool isHostUp_;
    bool isPaced_ = true;
    std::chrono::steady_clock::time_point nextFrame_{};
    std::uint64_t seed_ = 0;
    std::vector<std::string> openedLinks_;
    std::vector<std::string> contentFaults_;
    std::unique_ptr<Device> device_;
    std::unique_ptr<host::Server> server_;
    std::unique_ptr<HttpTransport> transport_;
    std::vector<std::unique_ptr<Peer>> peers_;
    DirectTransport* ownHost_ = nullptr;
    std::unique_ptr<Game> game_;
};

}  // namespace wk::pilot
