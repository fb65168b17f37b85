// The fixture of the service clients' tests: devices on a host in this process, on a clock that the test moves.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "direct/direct_transport.hpp"
#include "engine/platform/files.hpp"
#include "services/services.hpp"

namespace wk {

using namespace std::chrono_literals;
using testing::ElementsAre;

// Holds two devices on one host, all reading the time from one variable. Time stands still until a
// test moves it, so timeouts and retries of minutes pass in an instant and the same way on every
// run.
class ServicesTest : public testing::Test {
protected:
    static constexpr std::chrono::milliseconds kFrame{100};

    ServiceSettings Settings(std::filesystem::path dataFolder = {}) {
        return {.hostUrl = DirectTransport::kUrl, .dataFolder = std::move(dataFolder), .deviceClock = [this] {
                    return now;
                }};
    }

    // Replaces the phone as a new run of the app would. The old one is destroyed first, and with
    // it the listeners added to it, while the host and the data folder remain.
    void Restart(ServiceSettings settings) { phone.emplace(host, std::move(settings)); }

    void Run(std::chrono::milliseconds time = 1s) {
        for (; time > 0s; time -= kFrame) {
            now += kFrame;
            phone->Poll();
            tablet.Poll();
        }
    }

    template <class T>
    Result<T> Finish(const Pending<T>& call) {
        // A call must never be complete before a poll, so even one that fails early has to wait.
        EXPECT_FALSE(call.IsReady());
        for (auto waited = 0ms; !call.IsReady() && waited < 2 * kCallTimeout; waited += kFrame) Run(kFrame);
        return call.Result();
    }

    std::string SignInGuest(Services& device) {
        EXPECT_TRUE(Finish(device.signIn.SignInAnonymously()));
        return device.signIn.UserId();
    }

    // Declared before the host and the devices, whose clocks read it.
    std::chrono::system_clock::time_point now = std::chrono::sys_days(2026y / 3 / 4);
    TemporaryFolder data;
    DirectTransport host{{.clock = [this] { return std::chrono::floor<std::chrono::seconds>(now); }}};
    std::optional<Services> phone{std::in_place, host, Settings(data.Path())};
    Services tablet{host, Settings()};
    Object owner;
    std::vector<std::string> heard;
};

}  // namespace wk
