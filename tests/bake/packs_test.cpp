/*
 * Checks how baked packs are opened, polled, closed and verified, and when a bake or the cache
 * does its work again. The fixture fills two packs, the main one and a named one for the tank's
 * frames, and the tests read them through Resources. Faults that the engine reports gather in the
 * fixture's list, so a test can tell a silent miss from a reported one.
 */
#include <thread>

#include "bake/baked.hpp"

namespace wk::bake {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class Packs : public Baked {
protected:
    // The tank's folder matches the rule in packs.txt, so its two frames go to the named pack, as
    // "Assets/Tank/tank0.png/0" and "/1".
    Packs() {
        Write("art/ui/icon.svg", "<svg data-folder='UI' viewBox='0 0 8 8'><circle r='8'/></svg>");
        Write("art/army/tank.svg",
              "<svg data-folder='Assets/Tank' data-name='tank0.png' data-frames='2' "
              "viewBox='0 0 8 8'><circle r='{4~8}'/></svg>");
        Write("data/city/slots.json", "[1]");
    }

    static constexpr std::string_view kArmy = "tank/army anim";
};

TEST_F(Packs, OnlyLoadReportsAMiss) {
    BakeAndOpen();
    EXPECT_EQ(Resources::LoadText("Data/city/slots"), "[1]");
    EXPECT_FALSE(Resources::LoadText(kBlackFontPath).empty());
    // A part of a name does not match, and a text is not found as a sprite nor a sprite as a text.
    // None of these questions may leave a fault.
    EXPECT_FALSE(Resources::Has("UI/ico") || Resources::FindSprite("Data/city/slots") ||
                 Resources::FindText("UI/icon"));
    EXPECT_THAT(Resources::FindSprites("U"), ElementsAre());
    EXPECT_THAT(faults, ElementsAre());
    EXPECT_FALSE(Resources::LoadSprite("UI/none"));
    EXPECT_THAT(faults, ElementsAre(HasSubstr("UI/none")));
}

TEST_F(Packs, ANamedPackOpensOnTheAgreedPollAndItsSpritesOutliveIt) {
    // With two polls agreed, the first one still reports Loading and the second reports Ready,
    // which makes the order of states exact.
    BakeAndOpen({.pollsToOpenPack = 2});
    Resources::OpenPack(kArmy);
    EXPECT_EQ(Resources::PollPack(kArmy), PackState::Loading);
    EXPECT_FALSE(Resources::Has("Assets/Tank/tank0.png/0"));
    EXPECT_EQ(Resources::PollPack(kArmy), PackState::Ready);
    const std::vector<Sprite> sheet = Resources::LoadSprites("Assets/Tank/tank0.png");

    Resources::ClosePack(kArmy);
    EXPECT_EQ(Resources::PollPack(kArmy), PackState::Closed);
    EXPECT_FALSE(Resources::Has("Assets/Tank/tank0.png/0"));
    // The sprites must decode even after the pack is closed and the resources are gone, so they
    // have to keep their page alive themselves.
    resources.reset();
    ASSERT_EQ(sheet.size(), 2u);
    EXPECT_EQ(sheet[1].Path(), "Assets/Tank/tank0.png/1");
    EXPECT_FALSE(sheet[1].Page().Decode().empty());
    EXPECT_THAT(faults, ElementsAre());
}

TEST_F(Packs, APackLostWhilePlayingFailsInsteadOfLoadingForEver) {
    BakeAndOpen();
    // Removed after the start, because Open would already refuse a folder that lacks a pack.
    fs::remove(packs / "tank/army anim.pack");
    Resources::OpenPack(kArmy);
    while (Resources::PollPack(kArmy) == PackState::Loading) std::this_thread::yield();
    EXPECT_EQ(Resources::PollPack(kArmy), PackState::Failed);
    EXPECT_THAT(faults, ElementsAre(HasSubstr("army anim.pack")));
}

TEST_F(Packs, ATextureGoesOnlyWhenNoSpriteOfItsPageIsHeld) {
    BakeAndOpen();
    Sprite icon = Resources::LoadSprite("UI/icon");
    // The page owns the texture and the weak pointer merely watches it, so the test itself does
    // not keep it alive.
    const std::weak_ptr<void> texture = icon.Page().texture = std::make_shared<int>();
    Resources::ReleaseUnused();
    EXPECT_FALSE(texture.expired());
    icon = {};
    Resources::ReleaseUnused();
    EXPECT_TRUE(texture.expired());
}

TEST_F(Packs, DamageIsFoundAtTheStartAndMendedByTheNextBake) {
    const std::function<void(const fs::path&)> harms[] = {
        [](const fs::path& file) { fs::remove(file); }, [](const fs::path& file) { fs::resize_file(file, 0); },
        [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) - 1); },
        [](const fs::path& file) {
            std::string bytes = ReadFile(file);
            // Flips one bit and leaves the size as it was, so the damage shows only in the
            // content.
            bytes[bytes.size() / 2] ^= 1;
            WriteFile(file, bytes);
        }};
    // The named pack is harmed too: Open has to report it although no one has asked for that pack
    // yet.
    for (const fs::path& file : {packs / "main.pack", packs / "tank/army anim.pack"}) {
        for (const auto& harm : harms) {
            // This also checks the mending, since it expects a clean opening right after the harm
            // of the round before.
            BakeAndOpen();
            resources.reset();
            harm(file);
            std::string error;
            EXPECT_FALSE(Resources::Open(packs, error));
            EXPECT_THAT(error, HasSubstr(file.string()));
        }
    }
}

TEST_F(Packs, AnUnchangedOrFailedBakeLeavesThePacksAlone) {
    EXPECT_TRUE(Bake());
    EXPECT_FALSE(Bake());
    const std::string before = ReadFile(packs / "main.pack");
    ExpectComplaints("data/city/slots.json", {{"[1,", "parse error"}});
    // Compared inside EXPECT_TRUE so that a failure does not print two whole binary packs.
    EXPECT_TRUE(ReadFile(packs / "main.pack") == before);
}

TEST_F(Packs, TheCacheRemakesOnlyWhatIsNewOrDamaged) {
    int made = 0;
    // The value is the number of the make, so it tells whether an entry came from the cache or was
    // made again.
    const auto get = [&](std::string_view recipe) { return cache.Get(recipe, [&] { return std::to_string(++made); }); };
    EXPECT_EQ(get("a"), "1");
    EXPECT_EQ(get("b"), "2");
    EXPECT_EQ(get("a"), "1");
    // Every entry gets an extra byte. The next call has to notice it and make "3" instead of
    // returning "1x".
    for (const fs::path& entry : FilesIn(scratch.File("cache"), "")) WriteFile(entry, ReadFile(entry) + "x");
    EXPECT_EQ(get("a"), "3");
}

}  // namespace
}  // namespace wk::bake
