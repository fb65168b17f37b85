/*
 * Sets up one tank card in each of its guises and compares what it shows with a table of expected
 * faces. The fixture makes a single card on a blank page, and Shown reads the live nodes into a
 * Face. As the same card goes through the cases in order, a part left over from one set-up would
 * show in the next. The in-team badge is checked apart from the table.
 */
#include "battle/cards/heavy_tank_card_obj.hpp"

#include "battle/army/battle_data_manager.hpp"
#include "battle/data/heavy_tank_card.hpp"
#include "engine/core/stage.hpp"
#include "foundation/assets/load_source.hpp"
#include "support/game_test.hpp"
#include "ui/kit/kit.hpp"

namespace wk {
namespace {

using testing::FieldsAre;

constexpr int kMule = 0;
constexpr int kScorpion = 4;  // an SR

// What a face shows: its background, level, stars and their picture, and whether it is dimmed, new and has a tank.
struct Face {
    std::string background;
    std::string level;
    int stars = 0;
    std::string star;
    bool isDimmed = false;
    bool isNew = false;
    bool hasTank = false;
};

std::string PictureOf(Node& node) { return std::string(node.Get<Image>()->sprite.Path()); }
std::string Background(int kind) { return std::string(LoadSource::CardTankBg(kind).Path()); }
std::string Star(int kind) { return std::string(LoadSource::StarTierSprite(kind).Path()); }

class TankCardTest : public GameTest {
protected:
    void SetUp() override {
        options.galleryPage = "blank";
        Launch();
        Node& canvas = kit::ScreenCanvas(Stage::Scene(), "canvas", Layer::SceneInterface);
        card = &static_cast<HeavyTankCardObj&>(CardObj::Make(CardKind::heavyTank, canvas));
    }

    Face Shown() const {
        Node& face = card->node();
        Node& stars = *face.Find("starView");
        // hasTank needs the hero picture, the type picture and a name together, so it is false as
        // soon as one of them is gone.
        Face shown{.background = std::string(card->cardBtn->face->sprite.Path()),
                   .level = face.Find("levelText")->Get<Text>()->GetText(),
                   .isDimmed = card->darkLayer->IsActive(),
                   .isNew = card->newImage->IsActive(),
                   .hasTank = face.Find("heroImage")->IsActive() && face.Find("typeImage")->IsActive() &&
                              !face.Find("nameText")->Get<Text>()->GetText().empty()};
        // With the star row hidden, count and picture keep their defaults of 0 and an empty path,
        // whatever the hidden stars still hold.
        if (!stars.IsActive()) return shown;
        for (Node* star : stars.Children()) shown.stars += star->IsActive() ? 1 : 0;
        shown.star = PictureOf(stars.Child(0));
        return shown;
    }

    Ref<HeavyTankCardObj> card;
};

TEST_F(TankCardTest, EachSetUpShowsItsPartsAndTheStarsOfItsTier) {
    BattleDataManager& army = *BattleDataManager::Instance;
    army.AddHeavyTankData(kMule);
    army.TankAt(TankPosition{0}).data->tier = 7;
    // Cleared because the barrack face expects no new mark, where the reveal expects one.
    army.TankAt(TankPosition{0}).data->isNew = false;
    army.data.listOrderHeavyTanksInBattle = {0};

    const auto reveal = [this] { card->SetupCard(HeavyTankCard(kScorpion)); };
    const auto barrack = [this] { card->SetupCardInBarrack(TankPosition{0}); };
    const auto sameKind = [this] { card->SetupMaterialCard(kMule, 15); };
    const auto anyKind = [this] { card->SetupMaterialCard(9); };
    const auto emptySource = [this] { card->SetupDefaulFusedCard(true); };
    const auto emptyMaterial = [this] { card->SetupDefaulFusedCard(false); };
    // The stars fit tier % 5 + 1 and their picture tier / 5: tier 7 gives 3 stars with picture 1,
    // tier 9 gives 5 with picture 1, and tier 15 gives 1 with picture 3. The first set-up comes
    // back as the last case, so it also has to bring back what the empty cards hid.
    const struct {
        std::function<void()> setUp;
        Vec2 size;
        Face face;
    } cases[] = {
        {reveal, CardObj::kSize, {Background(0), "Lv.1", 4, Star(0), false, true, true}},
        {barrack, HeavyTankCardObj::kListSize, {Background(0), "Lv.1", 3, Star(1), false, false, true}},
        {sameKind, HeavyTankCardObj::kListSize, {Background(0), "", 1, Star(3), true, false, true}},
        {anyKind, HeavyTankCardObj::kListSize, {Background(1), "", 5, Star(1), true, false, false}},
        {emptySource, HeavyTankCardObj::kListSize, {Background(3), "", 0, "", false, false, false}},
        {emptyMaterial, HeavyTankCardObj::kListSize, {Background(2), "", 0, "", false, false, false}},
        {reveal, CardObj::kSize, {Background(0), "Lv.1", 4, Star(0), false, true, true}},
    };
    for (int i = 0; i < std::ssize(cases); ++i) {
        cases[i].setUp();
        const Face face = Shown();
        EXPECT_EQ(card->node().Size(), cases[i].size) << i;
        // Both lists name the fields in the same order, and swapping two strings in one of them
        // would still compile.
        EXPECT_THAT(
            std::tie(face.background, face.level, face.stars, face.star, face.isDimmed, face.isNew, face.hasTank),
            FieldsAre(cases[i].face.background, cases[i].face.level, cases[i].face.stars, cases[i].face.star,
                      cases[i].face.isDimmed, cases[i].face.isNew, cases[i].face.hasTank))
            << i;
    }

    card->SetupCardInBarrack(TankPosition{0});
    EXPECT_TRUE(card->inTeamBg->IsActive() && card->inTeamImage->IsActive());
    // The badge's picture follows the line-up, but its background stays on in both cases.
    army.data.listOrderHeavyTanksInBattle.clear();
    card->SetupCardInBarrack(TankPosition{0});
    EXPECT_TRUE(card->inTeamBg->IsActive() && !card->inTeamImage->IsActive());
}

}  // namespace
}  // namespace wk
