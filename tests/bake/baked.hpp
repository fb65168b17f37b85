// A throwaway content folder that a test fills, bakes and then opens as the game would.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake/bake.hpp"
#include "bake/error.hpp"
#include "bake/support.hpp"
#include "bake/workshop.hpp"
#include "engine/assets/resources.hpp"
#include "engine/core/fault.hpp"

namespace wk::bake {

// Each test gets its own folders and fault list. A test writes files, then calls Bake or
// BakeAndOpen, and looks at resources and faults.
class Baked : public testing::Test {
protected:
    struct Slip {
        std::string source;
        std::string complaint;
    };

    Baked() {
        Write("packs.txt", "tank/army anim = Assets/Tank/");
        // Gives the tests two classes with known colours, pure red for r1 and pure green for e1.
        Write("art/palette.css", "svg { fill: currentColor } .r1 { color: #f00 } .e1 { color: #0f0 }");
        SetContentFaultHandler([this](std::string_view fault) { faults.emplace_back(fault); });
    }
    // The handler holds a pointer to this fixture, so it has to go before the fixture does.
    ~Baked() override { SetContentFaultHandler({}); }

    void Write(const std::string& file, std::string_view text) { WriteFile(content / file, text); }
    // True when packs were made, false when nothing had changed since the last bake.
    bool Bake() { return BakePacks(content, packs, cache); }

    void BakeAndOpen(Resources::Options options = {}) {
        Bake();
        std::string error;
        resources = Resources::Open(packs, error, options);
        EXPECT_EQ(error, "");
    }

    // Each slip must fail the bake with one line that starts with the file's name.
    void ExpectComplaints(const std::string& file, const std::vector<Slip>& slips) {
        // The slips overwrite the same file in turn, so each bake meets just one of them.
        for (const auto& [source, complaint] : slips) {
            Write(file, source);
            EXPECT_THAT([&] { Bake(); }, testing::ThrowsMessage<Error>(testing::AllOf(
                                             testing::StartsWith((content / file).string()),
                                             testing::HasSubstr(complaint), testing::Not(testing::HasSubstr("\n")))))
                << source;
        }
    }

    // Comes first because the paths below are built from it, and members are set up in the order
    // of declaration. Destruction runs backwards, so resources goes before the folders.
    const Workshop scratch{"test"};
    const std::filesystem::path content = scratch.File("content");
    const std::filesystem::path packs = scratch.File("packs");
    const Cache cache{scratch.File("cache")};
    std::unique_ptr<Resources> resources;
    std::vector<std::string> faults;
};

}  // namespace wk::bake
