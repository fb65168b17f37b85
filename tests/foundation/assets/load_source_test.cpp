/*
 * Checks the picture catalogue in two ways. Without content, PathOf takes the path a call would
 * load from the fault it causes, so numbers can be compared with names. With content, a launched
 * game asks for the shared pictures over their index ranges.
 */
#include "foundation/assets/load_source.hpp"

#include "support/game_test.hpp"

namespace wk {
namespace {

using Source = LoadSource;

// With no pack open, each picture that is asked for is reported missing, by its path.
std::string PathOf(const Action& load) {
    std::string fault;
    SetContentFaultHandler([&](std::string_view message) { fault = message; });
    load();
    // The handler refers to the local fault, so it has to be removed before the function returns.
    SetContentFaultHandler({});
    // The path stands between the first and the last quote. If nothing was reported, find returns
    // npos, adding 1 wraps it to 0, and the result is an empty string.
    const std::size_t start = fault.find('"') + 1;
    return fault.substr(start, fault.rfind('"') - start);
}

TEST(Catalogue, NumbersBecomePaths) {
    // An empty path means that the index is refused and no picture is asked for. Other indexes
    // fall back to a picture instead: SignalLevel(-1) still gives one. VipNumber counts from one
    // in two digits, so 0 becomes 01 and 9 becomes 10.
    const std::pair<Action, const char*> cases[] = {
        {[] { Source::VipNumber(0); }, "Textures/VIP/UI_Vip_Text_01"},
        {[] { Source::VipNumber(9); }, "Textures/VIP/UI_Vip_Text_10"},
        {[] { Source::StickInPg(2, 7); }, "Textures/Sticker/Package2/07"},
        {[] { Source::RecordRankImage(0); }, "Textures/ProfileRank/profile_rank1"},
        {[] { Source::TechSprite(1, 2); }, "Textures/Card/UpgradeCost_purple"},
        {[] { Source::TechLevelBgSprite(1, 2); }, "Textures/Card/WorkingSpeed_orange_card"},
        {[] { Source::Box1(5); }, "Textures/UI/box1_wait"},
        {[] { Source::SignalLevel(-1); }, "Textures/Signal/signaltype_ssr"},
        {[] { Source::SmallIconCurrency(-1); }, ""},
        {[] { Source::SmallIconCurrency(4); }, ""},
        {[] { Source::TechSprite(5, 0); }, ""},
    };
    for (const auto& [load, path] : cases) EXPECT_EQ(PathOf(load), path);
}

using CatalogueContent = GameTest;

// The fixture fails on any picture that is missing.
TEST_F(CatalogueContent, TheSharedPicturesExist) {
    Launch();
    for (int order = 0; order < 5; ++order) {
        // The results are not compared here, since an index may have no picture, as
        // SmallIconCurrency has none for 4. A picture that is asked for and missing still fails
        // the test.
        for (const auto pick :
             {Source::SmallIconCurrency, Source::LargeIconCurrency, Source::ResourceIcon, Source::IconBg,
              Source::NormalCardSprite_L, Source::NormalCardSprite_S, Source::BtnImage})
            pick(order);
        for (const auto pick : {Source::Box, Source::Box1, Source::Box2, Source::Chest}) EXPECT_TRUE(pick(order));
        // The two functions take their indexes in opposite order, hence the swapped arguments.
        for (int level = 0; level < 3; ++level)
            EXPECT_TRUE(Source::TechSprite(order, level) && Source::TechLevelBgSprite(level, order));
    }
    for (int order = 0; order < Source::AvaCount; ++order) EXPECT_TRUE(Source::ListAva(order));
    for (int order = 0; order < 2; ++order) EXPECT_TRUE(Source::VipMedal(order) && Source::VipChest(order));
    for (int order = 0; order < 3; ++order) EXPECT_TRUE(Source::RareSprite(order));
    for (int order = 0; order < 6; ++order) EXPECT_TRUE(Source::BigCardPrefabs(order));
    EXPECT_TRUE(Source::VipNumber(0) && Source::FactoryAva() && Source::ZombieAva() && Source::RewardObjPrefab());
    // Both lists must have entries; one empty list is enough to fail.
    EXPECT_FALSE(Source::LoadingEffectSprite().empty() || Source::EffectGetCard().empty());
}

}  // namespace
}  // namespace wk
