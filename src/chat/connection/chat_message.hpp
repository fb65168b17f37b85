// The chat's wire format, "tag:avatar|payload", and the readers that take it apart.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "city/data/tech_card.hpp"

namespace wk {

struct FirebaseCommonData;

// From CollectHero on they are announcements.
enum class ChatMessType { Text, Sticker, CollectHero, UpgradeHero, Beauty, SSRTech, SlotMachine };

struct ChatMessage {
    ChatMessType type = ChatMessType::Text;
    int avaId = 0;
    std::string payload;

    bool operator==(const ChatMessage&) const = default;
};

struct ChatSender {
    std::string name;
    std::string id;
};

struct AnnouncedTech {
    CardTechType techType;
    float coefficient;
    int time;
};

// Anybody can publish anything, so each reader gives nothing for what does not follow the format.
namespace chat_wire {

inline constexpr std::size_t kNameMax = 16;      // characters
inline constexpr std::size_t kMessageMax = 200;  // characters

// At most that many characters of UTF-8, never cutting one in two.
std::string Bounded(std::string_view text, std::size_t characters);

std::string ComposeMess(const ChatMessage& message);
std::optional<ChatMessage> DissectMess(std::string_view text);

std::string JoinSender(const ChatSender& sender);
std::optional<ChatSender> SpilitSender(std::string_view sender);

// The pack and the sticker.
std::optional<std::pair<int, int>> GetContentStickerMess(std::string_view payload);
// The tank and its new tier.
std::optional<std::pair<int, int>> GetContentUpgradeHeroMess(std::string_view payload);
std::optional<int> GetContentCollectHeroMess(std::string_view payload);
std::optional<int> GetContentBeautyMess(std::string_view payload);
std::optional<int> GetContentSlotMachineMess(std::string_view payload);
std::optional<AnnouncedTech> GetContentSSRTechMess(std::string_view payload);

// The payload is readable, and names only what the game has.
bool CanShow(const ChatMessage& message, const FirebaseCommonData& tables);

}  // namespace chat_wire
}  // namespace wk
