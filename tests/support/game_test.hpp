// The fixture of tests that play the real game, without a window, on a temporary folder and a host of its own.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "pilot/pilot.hpp"

namespace wk {

// A target is the tail of a node path, or a text in double quotes. A content fault fails the test.
class GameTest : public testing::Test {
protected:
    ~GameTest() override;

    // Up to the first frame. Set `options` before.
    void Launch(const pilot::Carry& carry = {});
    // Quits, runs `meanwhile`, and launches again `seconds` later, as far as the home scene.
    void Relaunch(double seconds, const std::function<void()>& meanwhile = {});
    // Launches and plays start-up through. The patch is JSON, as for the pilot's --record.
    void Boot(std::string_view recordPatch = {});

    // Lines of a pilot script, less `restart` and `kill`. Includes start at tests/journeys.
    bool Play(std::string_view lines);
    void RunFrames(int count);
    void RunSeconds(double seconds) { session->RunFor(seconds); }
    bool Tap(std::string_view target) { return Play("tap " + std::string(target)); }
    bool Sees(std::string_view target) const;
    void Away(double seconds) { session->Away(seconds); }

    DirectTransport& Host() const { return *session->OwnHost(); }

    TemporaryFolder folder;
    pilot::Options options{.dataFolder = folder.Path(), .hasStory = false};
    std::unique_ptr<pilot::Session> session;

private:
    std::unique_ptr<pilot::Pilot> pilot_;
};

}  // namespace wk
