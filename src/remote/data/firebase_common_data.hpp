// All the game tables, in the eleven modules that are versioned and downloaded one by one.
#pragma once

#include <string>
#include <vector>

#include "battle/data/armies_stats.hpp"
#include "battle/data/round_data.hpp"
#include "city/data/construction_stats.hpp"
#include "city/data/factories_stats.hpp"
#include "city/data/tech_card_stats.hpp"
#include "city/data/vip_point_stats.hpp"
#include "companions/data/beauty_stats.hpp"
#include "events/data/video_reward_card_package.hpp"
#include "missions/data/mission_stats.hpp"
#include "missions/data/reward_stats.hpp"
#include "ui/data/card_package.hpp"
#include "ui/data/currency_card_stats.hpp"

namespace wk {

// Matches no version that a host announces.
inline constexpr const char* kUnknownVersion = "unknow";

// Chances in percent: of the slot machine's seven prizes, and of the three rarities in research.
struct SpinRateModule {
    // Holds the placeholder until a real table is read, so default values cannot pass for a
    // version that a host announces. The other modules start in the same way.
    std::string verSpinRate = kUnknownVersion;
    // Round brackets matter: they give seven zeros, whereas braces would give a single element of
    // value 7. Being sized ahead, the three rate lists can be indexed before any table is read.
    std::vector<float> slotMachineRate = std::vector<float>(7);
    std::vector<float> noFreeResearchTechRate = std::vector<float>(3);
    std::vector<float> freeResearchTechRate = std::vector<float>(3);

    // Names each field of the struct, here as in the other modules. A field added above has to be
    // added to this list too, or it stays outside it.
    WK_FIELDS(SpinRateModule, verSpinRate, slotMachineRate, noFreeResearchTechRate, freeResearchTechRate)
};

// The ids for three ad formats travel with the price of skipping a video, under one version. That
// price is 0 until the table is read.
struct IdAdmobModule {
    std::string verIdAdmob = kUnknownVersion;
    std::string idBanner;
    std::string idInterstitial;
    std::string idVideo;
    int noAdsDiamond = 0;  // paid in place of watching a video

    WK_FIELDS(IdAdmobModule, verIdAdmob, idBanner, idInterstitial, idVideo, noAdsDiamond)
};

// Both lists are empty until a table is read, so no index into them is valid before that. The
// wall, gun, battlefield and upgrade stats are single objects that exist from the start.
struct ArmiesModule {
    std::string verArmies = kUnknownVersion;
    std::vector<SoldierStats> listSolidersStats;
    std::vector<HeavyTanksStats> listHeavyTanksStats;
    WallStats wallStats;
    GunStats gunStats;
    BattleFieldStats battleFieldStats;
    UpgradeArmiesStats upgradeArmiesStats;

    WK_FIELDS(ArmiesModule, verArmies, listSolidersStats, listHeavyTanksStats, wallStats, gunStats, battleFieldStats,
              upgradeArmiesStats)
};

// Melee and ranged zombies are kept in separate lists, so a position means something only together
// with the list it belongs to. One set of upgrade stats sits beside both.
struct ZombiesModule {
    std::string verZombies = kUnknownVersion;
    std::vector<MelleZombiesStats> listMelleZombiesStats;
    std::vector<RangeZombiesStats> listRangeZombiesStats;
    UpgradeZombiesStats upgradeZombiesStats;

    WK_FIELDS(ZombiesModule, verZombies, listMelleZombiesStats, listRangeZombiesStats, upgradeZombiesStats)
};

// Versioned apart from the zombie stats, so a change to the rounds alone does not call for those
// to be downloaded again.
struct RoundModule {
    std::string verRound = kUnknownVersion;
    std::vector<RoundData> listRoundData;  // by zombie level

    WK_FIELDS(RoundModule, verRound, listRoundData)
};

// Resource buildings come in two types: iron has ResourceStatsDefault, the others ResourceStats.
// Code that goes through all resources has to handle iron on its own. The six remaining buildings
// share BuildingStats.
struct ConstructionModule {
    std::string verConstruction = kUnknownVersion;
    FactoriesStats factoriesStats;
    ResourceStats speedUpResStats;  // food, electric and oil
    ResourceStats bloodResStats;
    ResourceStatsDefault protectResStats;  // iron
    BuildingStats barrackStats;
    BuildingStats techStats;
    BuildingStats survivorsStats;
    BuildingStats benefitStats;
    BuildingStats giftStats;
    BuildingStats mainStats;

    WK_FIELDS(ConstructionModule, verConstruction, factoriesStats, speedUpResStats, bloodResStats, protectResStats,
              barrackStats, techStats, survivorsStats, benefitStats, giftStats, mainStats)
};

struct RewardModule {
    std::string verReward = kUnknownVersion;
    // Positions in listPackageReward.
    int dailyRewardId = 0;
    int weeklyRewardId = 0;
    int notiRewardId = 0;
    int tutorialRewardId = 0;
    Number actionExp;  // for one level bought; building something earns ten times it
    std::vector<VideoRewardCardPackage> listVideoRewardPgDatas;
    // Order matters, because the four ids above are positions here. An id of 3 names the fourth
    // package, and inserting one at the front would make it name what used to be the third. The
    // ids start at 0, which is already out of range while this list is empty.
    std::vector<CardPackage> listPackageReward;
    std::vector<OnlineRewardStats> listOnlineRewardStats;
    DailyMissionRewardStats dailyMissionRewardStats;
    std::vector<VIPReward> vipRewardStats;  // by VIP level
    std::vector<VipPointStats> vipPointStats;

    WK_FIELDS(RewardModule, verReward, dailyRewardId, weeklyRewardId, notiRewardId, tutorialRewardId, actionExp,
              listVideoRewardPgDatas, listPackageReward, listOnlineRewardStats, dailyMissionRewardStats, vipRewardStats,
              vipPointStats)
};

// Both lists are looked up by enum value, so the entries must stand in the order of the enums. A
// new enum value needs an entry at its own position, or the lookup runs past the end or hits the
// wrong card.
struct CardStatsModule {
    std::string verCardStats = kUnknownVersion;
    std::vector<TechCardStats> techCardStats;          // by CardTechType
    std::vector<CurrencyCardStats> currencyCardStats;  // by CurrencyType

    WK_FIELDS(CardStatsModule, verCardStats, techCardStats, currencyCardStats)
};

struct MissionModule {
    // Departs from the naming of the other modules, whose version field is "ver" plus the struct's
    // name without "Module". The name cannot be derived by that pattern here.
    std::string verMissionStats = kUnknownVersion;
    std::vector<MainMissionChapterStats> mainMissionChapterStats;
    std::vector<RecordsStats> recordsStats;
    std::vector<WeeklyMissionStats> weeklyMissionStats;
    std::vector<GovernmentQuesStats> governmentQuesStats;

    WK_FIELDS(MissionModule, verMissionStats, mainMissionChapterStats, recordsStats, weeklyMissionStats,
              governmentQuesStats)
};

// Default channels are kept per region, in three lists that are empty until a table is read. The
// waiting time and the sticker price are 0 until then.
struct ChatConfModule {
    std::string verChatConf = kUnknownVersion;
    std::vector<std::string> listAsiaDefaultChannels;
    std::vector<std::string> listEuDefaultChannels;
    std::vector<std::string> listUsDefaultChannels;
    int timePerMess = 0;   // seconds
    int stickerPrice = 0;  // diamonds a pack

    WK_FIELDS(ChatConfModule, verChatConf, listAsiaDefaultChannels, listEuDefaultChannels, listUsDefaultChannels,
              timePerMess, stickerPrice)
};

// Companions and their gifts share one version, so a change to either list means downloading both.
struct BeautyModule {
    std::string verBeauty = kUnknownVersion;
    std::vector<BeautyStats> listBeautiesStats;
    std::vector<BeautyGiftStats> listBeautyGiftsStats;

    WK_FIELDS(BeautyModule, verBeauty, listBeautiesStats, listBeautyGiftsStats)
};

// Inherits the modules instead of holding them, so every table is reached directly on one object.
// Field names must therefore be unique across all modules, or access to them becomes ambiguous.
// Assigning to one base part replaces that module and leaves the other ten as they were.
struct FirebaseCommonData : SpinRateModule,
                            IdAdmobModule,
                            ArmiesModule,
                            ZombiesModule,
                            RoundModule,
                            ConstructionModule,
                            RewardModule,
                            CardStatsModule,
                            MissionModule,
                            ChatConfModule,
                            BeautyModule {
    static constexpr std::string_view kTypeName = "FirebaseCommonData";
    // The bases are listed so that code walking the description can reach the inherited fields.
    // The three empty lists are for public, protected and private members, of which none are
    // described here. A new module must be added both to the inheritance list and to this one.
    BOOST_DESCRIBE_CLASS(FirebaseCommonData,
                         (SpinRateModule, IdAdmobModule, ArmiesModule, ZombiesModule, RoundModule, ConstructionModule,
                          RewardModule, CardStatsModule, MissionModule, ChatConfModule, BeautyModule),
                         (), (), ())
};

}  // namespace wk
