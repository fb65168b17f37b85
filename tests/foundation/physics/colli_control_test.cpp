/*
 * Drops a stone through a trigger zone onto solid ground and logs which handlers the relay calls.
 * The zone reports entering, staying and leaving without stopping the stone; the ground then
 * reports a collision, logged by its tag.
 */
#include "foundation/physics/colli_control.hpp"

#include "engine/engine_test.hpp"

namespace wk {
namespace {

using ColliControlTest = EngineTest;

TEST_F(ColliControlTest, RelaysAFallThroughAZoneOntoTheGroundToHandlersThatMayReplaceThemselves) {
    NewNode(at::Centre(0, -2)).Add<BoxCollider>().isTrigger = true;
    NewNode(at::Centre(0, -5)).Add<BoxCollider>().tag = "Ground";
    Node& stone = NewNode();
    stone.Add<Body>();
    stone.Add<CircleCollider>();
    auto& relay = stone.Add<ColliControl>();
    std::vector<std::string> log;
    relay.onTriggerEnter = [&](Collider&) { log.emplace_back("enter"); };
    relay.onTriggerStay = [&, entry = std::string("stay")](Collider&) {
        // This empties the very slot the handler is called from, and the next line still reads the
        // handler's own captured text, so the relay has to keep it alive until the call returns.
        // It also limits the log to one stay.
        relay.onTriggerStay = nullptr;
        log.push_back(entry);
    };
    relay.onTriggerExit = [&](Collider&) { log.emplace_back("exit"); };
    relay.onColliEnter = [&](const Collision& collision) { log.push_back(collision.other.tag); };
    RunSeconds(2);
    EXPECT_THAT(log, testing::ElementsAre("enter", "stay", "exit", "Ground"));
}

}  // namespace
}  // namespace wk
