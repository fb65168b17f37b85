// The fixture of tests that need a device, a known server time and the managers of the saved records.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/platform/device.hpp"
#include "foundation/time/date.hpp"

namespace wk {

class RecordsTest : public testing::Test {
protected:
    RecordsTest();

    const Date serverTime{2026, 3, 4, 10, 0, 0};
    TemporaryFolder folder;
    SimulatedClock clock;
    std::unique_ptr<Device> device;
    Engine engine;
};

}  // namespace wk
