/*
 * Turns numbers into asset paths and loads what they name. Most getters give a table of names to
 * Pick, which returns an empty sprite for a number outside it, or to PickOrLast, which falls back
 * to the last name. Others format the number straight into the path. Sprites then go through
 * LoadSprite or the engine's LoadSprites, and templates through GetPrefabs. The position of a name
 * in its table is its meaning, so tables may grow at the end but must not be reordered.
 */
#include "foundation/assets/load_source.hpp"

#include <fmt/format.h>

#include "engine/assets/resources.hpp"

namespace wk {
namespace {

using Names = std::initializer_list<std::string_view>;

constexpr std::string_view kArmy = "Battle/Battle UI upgrade/";

// An empty view marks a number outside the table. The names are string literals, so the returned
// view outlives the list it was taken from.
std::string_view NameAt(LoadSource::Order order, Names names) {
    return order.value >= 0 && order.value < std::ssize(names) ? names.begin()[order.value] : "";
}

// The path pattern is checked against its arguments at compile time, which is why it must be a
// literal and not a string built at run time.
template <class... Args>
Sprite Load(fmt::format_string<Args...> path, Args&&... args) {
    return LoadSource::LoadSprite(fmt::format(path, std::forward<Args>(args)...));
}

// The empty name is caught before loading, so a bad number never becomes a request for the bare
// folder.
Sprite Pick(LoadSource::Order order, std::string_view folder, Names names) {
    const std::string_view name = NameAt(order, names);
    return name.empty() ? Sprite() : Load("{}{}", folder, name);
}

// The last name serves every number that the others do not.
Sprite PickOrLast(LoadSource::Order order, std::string_view folder, Names names) {
    // With two names, order 5 and order -1 both become 1, the last position, while 0 is used as it
    // is.
    return Pick(NameAt(order, names).empty() ? static_cast<int>(names.size()) - 1 : order, folder, names);
}

// Joins two tables into one name: type 2 with level 1 and the suffix "_card" gives
// "Card/WorkingSpeed_orange_card". If either number is outside its table, the result is an empty
// sprite.
Sprite Tech(LoadSource::Order techType, LoadSource::Order level, std::string_view suffix) {
    const auto tech = NameAt(techType, {"XGold", "UpgradeCost", "WorkingSpeed", "CollectDiamond", "XDiamond"});
    const auto colour = NameAt(level, {"green", "orange", "purple"});
    return tech.empty() || colour.empty() ? Sprite() : Load("Card/{}_{}{}", tech, colour, suffix);
}

}  // namespace

// Paths here start below "Textures/", so "Card/small_gold" is loaded from
// "Textures/Card/small_gold".
Sprite LoadSource::LoadSprite(std::string_view path) { return Resources::LoadSprite(fmt::format("Textures/{}", path)); }

const Template* LoadSource::GetGameObjectInPrefabs(std::string_view path) {
    return GetPrefabs(fmt::format("Prefabs/{}", path));
}

// A missing template is reported as a content fault and still returned as null, so callers have to
// be ready for null.
const Template* LoadSource::GetPrefabs(std::string_view path) {
    const Template* found = Template::Find(path);
    if (!found) ReportContentFault(fmt::format("no template {}", path));
    return found;
}

std::vector<Sprite> LoadSource::SplitArray(std::span<const Sprite> sprites, int start, int end) {
    // The range includes start and excludes end: 2 and 5 give the sprites 2, 3 and 4. Bounds that
    // are reversed or outside the span give an empty vector, as do equal ones.
    if (start < 0 || end < start || end > std::ssize(sprites)) return {};
    return {sprites.begin() + start, sprites.begin() + end};
}

Sprite LoadSource::SmallIconCurrency(Order type) {
    return Pick(type, "Card/", {"small_gold", "small_diamond", "small_potion", "small_energy"});
}
// Has one name fewer than the small icons, so type 3, energy there, gives an empty sprite here.
Sprite LoadSource::LargeIconCurrency(Order type) {
    return Pick(type, "Card/", {"large_gold", "large_diamond", "large_potion"});
}
Sprite LoadSource::ResourceIcon(Order type) {
    return Pick(type, "Resource/", {"food", "electric", "oil", "blood", "iron"});
}
Sprite LoadSource::IconBg(Order level) { return Pick(level, "Card/", {"item_green", "item_orange", "item_purple"}); }
Sprite LoadSource::CardFace(Order level) { return Pick(level, "Card/", {"face_green", "face_orange", "face_purple"}); }
// Folder is empty because these names come from two folders and carry their own.
Sprite LoadSource::NormalCardSprite_L(Order type) {
    return Pick(type, "", {"Card/large_technology_box", "Card/large_exp", "VIP/vip_medal_gold"});
}
Sprite LoadSource::NormalCardSprite_S(Order type) {
    return Pick(type, "", {"Card/large_technology_box", "Card/small_exp", "VIP/vip_point"});
}
Sprite LoadSource::TechSprite(Order techType, Order levelType) { return Tech(techType, levelType, ""); }
// Takes the level first, the reverse of TechSprite, and swaps the two before calling Tech. Both
// are of type Order, so the compiler won't notice a mix-up.
Sprite LoadSource::TechLevelBgSprite(Order level, Order techType) { return Tech(techType, level, "_card"); }
Sprite LoadSource::Box(int order) { return PickOrLast(order, "UI/", {"box_close", "box_open"}); }
// The third picture is the waiting one, so any number other than 0 or 1 shows the box as waiting.
Sprite LoadSource::Box1(int order) { return PickOrLast(order, "UI/", {"box1_close", "box1_open", "box1_wait"}); }
Sprite LoadSource::Box2(int order) { return PickOrLast(order, "UI/", {"box2_close", "box2_open"}); }
Sprite LoadSource::Chest(int order) { return PickOrLast(order, "UI/", {"chest0_closed", "chest0_open"}); }
std::vector<Sprite> LoadSource::EffectGetCard() { return Resources::LoadSprites("Textures/Anim/card_eff"); }
const Template* LoadSource::SmallCardPrefab() { return GetGameObjectInPrefabs("Card/Small card"); }
const Template* LoadSource::RewardObjPrefab() { return GetGameObjectInPrefabs("Card/Reward obj prefab"); }

const Template* LoadSource::BigCardPrefabs(Order typeOrder) {
    const auto path =
        NameAt(typeOrder, {"Card/Tech card prefab", "Card/Currency card prefab", "Card/Normal card prefab",
                           "Card/Beauty card prefab", "Card/Beauty gift card prefab", "Card/Heavy tank card prefab"});
    // Checked first so that an unknown card type gives null quietly, without the content fault
    // that a failed search reports.
    return path.empty() ? nullptr : GetGameObjectInPrefabs(path);
}

Sprite LoadSource::BtnImage(Order order) {
    return Pick(order, "UI/", {"button_blue", "button_gold", "button_gray", "button_red", "button_green"});
}
std::vector<Sprite> LoadSource::LoadingEffectSprite() { return Resources::LoadSprites("Textures/Anim/loading"); }
Sprite LoadSource::VipMedal(int order) { return PickOrLast(order, "VIP/", {"vip_medal_silver", "vip_medal_gold"}); }
Sprite LoadSource::VipChest(int order) { return PickOrLast(order, "VIP/", {"vip_chest_closed", "vip_chest_open"}); }
// Counts from 0 and pads to two digits: order 0 loads "UI_Vip_Text_01" and order 11
// "UI_Vip_Text_12".
Sprite LoadSource::VipNumber(int order) { return Load("VIP/UI_Vip_Text_{:02}", order + 1); }
Sprite LoadSource::RecordRankImage(int order) { return Load("ProfileRank/profile_rank{}", order + 1); }
// Unlike the rank images above, avatars are numbered from 0 in their file names, so nothing is
// added.
Sprite LoadSource::ListAva(int order) { return Load("Avatar/avatar{}", order); }
Sprite LoadSource::FactoryAva() { return LoadSprite("Construction/farm1_ava"); }
// Both numbers are used as given, and only the sticker's is padded: package 2, sticker 7 is
// "Sticker/Package2/07".
Sprite LoadSource::StickInPg(int pgOrder, int stickOrder) {
    return Load("Sticker/Package{}/{:02}", pgOrder, stickOrder);
}
std::vector<Sprite> LoadSource::ListStickerPg(int pgOrder) {
    // This call goes past LoadSprite, so the path has to spell out "Textures/" itself.
    return Resources::LoadSprites(fmt::format("Textures/Sticker/Package{}", pgOrder));
}

Sprite LoadSource::RareSprite(Order order) { return Pick(order, kArmy, {"typeR", "typeSR", "typeSSR"}); }
Sprite LoadSource::CardTankBg(Order order) {
    return Pick(order, kArmy, {"ava_tank_bg", "ava_tank_bg_gold", "ava_tank_bg_gray", "ava_tank_bg_red"});
}
// The id goes into the name unchecked, so it must be one for which a picture exists.
Sprite LoadSource::AvaSoliders(int id) { return Load("{}avatar_normal_tier/tier0{}", kArmy, id); }
Sprite LoadSource::HeavyTanksAvaN(int id) { return Load("{}avatar_ultimate_tier/tank{}_ava_n", kArmy, id); }
Sprite LoadSource::HeavyTanksAvaS(int id) { return Load("{}avatar_ultimate_tier/tank{}_ava_s", kArmy, id); }
Sprite LoadSource::StarTierSprite(int level) { return Load("{}star_{}", kArmy, level); }
Sprite LoadSource::ZombieAva() { return Load("{}ava_zombie", kArmy); }
// An unknown level shows the "ssr" picture, whereas RareSprite gives an empty sprite in that case.
Sprite LoadSource::SignalLevel(Order level) {
    return PickOrLast(level, "Signal/", {"signaltype_r", "signaltype_sr", "signaltype_ssr"});
}
Sprite LoadSource::SignalType(Order type) {
    return PickOrLast(type, "Signal/", {"signaltype_battle", "signaltype_snipper", "signaltype_rescue"});
}
Sprite LoadSource::RadarSignalBg(int order) { return Load("Signal/rada_bg{}", order); }
Sprite LoadSource::RescueBuilding(int order) { return Load("Construction/house{}", order); }

Sprite LoadSource::BeautyAva(int id) { return Load("Beauty image/g{}_ava", id); }
Sprite LoadSource::BeautySmallAva(int id) { return Load("Beauty image/g{}_ava_small", id); }
// Takes an Order so that a gift enum can be passed directly; its underlying number becomes part of
// the file name.
Sprite LoadSource::BeautyGiftSprite(Order id) { return Load("Card/large_giftbeauty{}", id.value); }
const Template* LoadSource::GetBeautyNormalModel(int beautyOrder) {
    // Goes to GetPrefabs directly, since these models don't lie below "Prefabs/".
    return GetPrefabs(fmt::format("Beauty normal model/g{}/normal", beautyOrder));
}

}  // namespace wk
