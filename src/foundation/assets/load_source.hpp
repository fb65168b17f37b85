// The catalogue of pictures and templates that are chosen by a number. One outside a table gives nothing.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "engine/assets/sprite.hpp"
#include "engine/core/template.hpp"
#include "engine/math/color.hpp"

namespace wk {

// A stateless set of lookups. Table getters take an Order, so numbers and enums both fit, while
// those with a plain int parameter won't accept a scoped enum without a cast.
class LoadSource {
public:
    // A number, or an enumeration that stands for one.
    struct Order {
        // Left implicit on purpose of use: a call such as BtnImage(2) converts by itself, and the
        // constrained template below does the same for enums.
        constexpr Order(int value) : value(value) {}
        template <class Enum>
            requires std::is_enum_v<Enum>
        constexpr Order(Enum value) : value(static_cast<int>(value)) {}

        // Not checked on construction. It may be negative or too large, and the table lookup deals
        // with that.
        int value;
    };

    // Follows the order green, orange, purple that IconBg and CardFace use for a level. Indexing
    // it has no fallback, so keep the level within 0 to 2.
    static constexpr std::array cardLevelColor{Color::Hex(0x6BD18B), Color::Hex(0xF6983D), Color::Hex(0xB15FE3)};
    static constexpr Color grayColor = Color::Hex(0x8E8E8E);
    static constexpr int AvaCount = 4;

    // Below "Textures/", below "Prefabs/", and by the whole path.
    static Sprite LoadSprite(std::string_view path);
    static const Template* GetGameObjectInPrefabs(std::string_view path);
    // Returns null when no template has this path.
    static const Template* GetPrefabs(std::string_view path);
    // Copies the sprites from start up to, but not including, end.
    static std::vector<Sprite> SplitArray(std::span<const Sprite> sprites, int start, int end);

    // Cards and rewards
    static Sprite SmallIconCurrency(Order type);
    // Covers gold, diamond and potion, but not energy.
    static Sprite LargeIconCurrency(Order type);
    static Sprite ResourceIcon(Order type);
    static Sprite IconBg(Order level);
    static Sprite CardFace(Order level);
    static Sprite NormalCardSprite_L(Order type);
    static Sprite NormalCardSprite_S(Order type);
    static Sprite TechSprite(Order techType, Order levelType);
    // Mind the order of arguments, which is the opposite of TechSprite's.
    static Sprite TechLevelBgSprite(Order level, Order techType);
    // For the boxes and the chest, 0 is closed and 1 is open; other numbers fall back to the last
    // picture.
    static Sprite Box(int order);
    static Sprite Box1(int order);
    static Sprite Box2(int order);
    static Sprite Chest(int order);
    static std::vector<Sprite> EffectGetCard();
    static const Template* BigCardPrefabs(Order typeOrder);
    static const Template* SmallCardPrefab();
    static const Template* RewardObjPrefab();

    // The interface and the player
    static Sprite BtnImage(Order order);
    static std::vector<Sprite> LoadingEffectSprite();
    static Sprite VipMedal(int order);
    static Sprite VipChest(int order);
    // Pass a number from 0, since 1 is added for the file name. The same holds for
    // RecordRankImage.
    static Sprite VipNumber(int order);
    static Sprite RecordRankImage(int order);
    static Sprite ListAva(int order);
    static Sprite FactoryAva();
    static Sprite StickInPg(int pgOrder, int stickOrder);
    static std::vector<Sprite> ListStickerPg(int pgOrder);

    // The army and the world map
    static Sprite RareSprite(Order order);
    static Sprite CardTankBg(Order order);
    static Sprite AvaSoliders(int id);
    static Sprite HeavyTanksAvaN(int id);
    static Sprite HeavyTanksAvaS(int id);
    static Sprite StarTierSprite(int level);
    static Sprite ZombieAva();
    // Signal levels and types fall back to the last picture instead of giving none.
    static Sprite SignalLevel(Order level);
    static Sprite SignalType(Order type);
    static Sprite RadarSignalBg(int order);
    static Sprite RescueBuilding(int order);

    // Companions
    static Sprite BeautyAva(int id);
    static Sprite BeautySmallAva(int id);
    static Sprite BeautyGiftSprite(Order id);
    // Found by whole path, outside the "Prefabs/" folder, and null if there is no such model.
    static const Template* GetBeautyNormalModel(int beautyOrder);
};

}  // namespace wk
