/*
 * Checks that a dispatch copes with listeners that replace, re-enter or destroy the event while it
 * runs.
 */
#include "engine/core/event.hpp"

#include <gtest/gtest.h>

namespace wk {
namespace {

TEST(Event, ListenerMayReplaceItself) {
    Object owner;
    Event<> event;
    std::string log;
    // Forty characters are too long for the usual in-place string storage, so reading the capture
    // after Set shows whether the running listener outlived its replacement.
    event.Add(&owner, [&, captured = std::string(40, 'a')] {
        event.Set(&owner, [&] { log += 'c'; });
        log += captured.front();
    });
    event.Add(&owner, [&] { log += 'b'; });
    event();
    event();
    EXPECT_EQ(log, "ac");
}

TEST(Event, SurvivesItsSubscriberAndItselfDyingInDispatch) {
    Object owner;
    auto victim = std::make_unique<Object>();
    auto event = std::make_unique<Event<int>>();
    std::string log;
    event->Add(&owner, [&](int depth) {
        victim.reset();
        // The inner dispatch destroys the event and logs 1; the outer one must still finish its
        // list and log 0.
        if (depth == 0) (*event)(1);
        event.reset();
    });
    event->Add(victim.get(), [&](int) { log += "dead"; });
    event->Add(&owner, [&](int depth) { log += std::to_string(depth); });
    (*event)(0);
    EXPECT_EQ(log, "10");
}

}  // namespace
}  // namespace wk
