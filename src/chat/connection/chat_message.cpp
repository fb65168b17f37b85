/*
 * Turns chat messages and senders into single strings and back, and decides whether a received
 * message can be displayed. A message travels as tag:avaId|payload and a sender as id-name.
 * DissectMess reads only the envelope and leaves the payload as text; the GetContent functions
 * parse that by type, and CanShow checks the results against the game's tables and resources.
 * Malformed input yields nullopt or false rather than an exception.
 */
#include "chat/connection/chat_message.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "engine/assets/resources.hpp"
#include "remote/data/firebase_common_data.hpp"

namespace wk::chat_wire {
namespace {

constexpr auto npos = std::string_view::npos;

// By ChatMessType.
constexpr auto kTags =
    std::to_array<std::string_view>({"t", "st", "collectHero", "upgradeHero", "beauty", "SSRtech", "slot machine"});

// The whole text must be one number. Empty text, spaces, a leading "+", trailing characters as in
// "12a" and values too large for T all give nullopt.
template <class T>
std::optional<T> Parse(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Splits at the first dash: "3-12" gives 3 and 12. A negative first number fails, as nothing
// stands before its dash, but "3--4" gives 3 and -4, so callers must check the range themselves.
std::optional<std::pair<int, int>> ParsePair(std::string_view payload) {
    const std::size_t dash = payload.find('-');
    if (dash == npos) return std::nullopt;
    const auto first = Parse<int>(payload.substr(0, dash));
    const auto second = Parse<int>(payload.substr(dash + 1));
    if (!first || !second) return std::nullopt;
    return std::pair{*first, *second};
}

bool IsBelow(std::optional<int> index, std::size_t count) {
    // cmp_less compares signed with unsigned by value, with no conversion of the index.
    return index && *index >= 0 && std::cmp_less(*index, count);
}

}  // namespace

// Cuts UTF-8 text to a number of code points without splitting one. Bytes of the form 10xxxxxx
// continue a character and are not counted: "aéb" bounded to 2 stops at the "b", keeping 3 bytes.
std::string Bounded(std::string_view text, std::size_t characters) {
    std::size_t end = 0;
    for (std::size_t seen = 0; end < text.size(); ++end) {
        const bool startsOne = (static_cast<unsigned char>(text[end]) & 0xC0) != 0x80;
        if (startsOne && seen++ == characters) break;
    }
    return std::string(text.substr(0, end));
}

// The type indexes kTags unchecked, so it must be a declared ChatMessType, and a new type needs
// its tag at the same position.
std::string ComposeMess(const ChatMessage& message) {
    return fmt::format("{}:{}|{}", kTags[static_cast<std::size_t>(message.type)], message.avaId, message.payload);
}

std::optional<ChatMessage> DissectMess(std::string_view text) {
    const std::size_t colon = text.find(':');
    const std::size_t bar = text.find('|');
    // A missing colon is npos, the largest value, so this comparison rejects it too. Only the
    // first bar counts, which leaves the payload free to contain colons and bars.
    if (bar == npos || colon > bar) return std::nullopt;
    const auto avaId = Parse<int>(text.substr(colon + 1, bar - colon - 1));
    if (!avaId) return std::nullopt;

    const auto tag = std::ranges::find(kTags, text.substr(0, colon));
    // An unknown tag falls back to plain text, so the payload is still readable. "st:7|3-12" finds
    // the tag at index 1 and keeps avaId 7 and payload "3-12".
    const auto type = tag == kTags.end() ? ChatMessType::Text : static_cast<ChatMessType>(tag - kTags.begin());
    return ChatMessage{type, *avaId, std::string(text.substr(bar + 1))};
}

std::string JoinSender(const ChatSender& sender) { return sender.id + "-" + sender.name; }

// The first dash ends the id, so a name may contain dashes but an id must not: "42-Ann-Lee" gives
// id "42" and name "Ann-Lee". An empty name passes, an empty id does not.
std::optional<ChatSender> SpilitSender(std::string_view sender) {
    const std::size_t dash = sender.find('-');
    if (dash == npos || dash == 0) return std::nullopt;
    return ChatSender{std::string(sender.substr(dash + 1)), std::string(sender.substr(0, dash))};
}

std::optional<std::pair<int, int>> GetContentStickerMess(std::string_view payload) { return ParsePair(payload); }
std::optional<std::pair<int, int>> GetContentUpgradeHeroMess(std::string_view payload) { return ParsePair(payload); }
std::optional<int> GetContentCollectHeroMess(std::string_view payload) { return Parse<int>(payload); }
std::optional<int> GetContentBeautyMess(std::string_view payload) { return Parse<int>(payload); }
std::optional<int> GetContentSlotMachineMess(std::string_view payload) { return Parse<int>(payload); }

// The coefficient may hold a "-" of its own, as in "1E-05".
std::optional<AnnouncedTech> GetContentSSRTechMess(std::string_view payload) {
    const std::size_t first = payload.find('-');
    const std::size_t last = payload.rfind('-');
    // Equal when there is one dash or none, as both searches then give npos. "2-1E-05-30" splits
    // into 2, 1E-05 and 30.
    if (first == last) return std::nullopt;
    const auto type = Parse<int>(payload.substr(0, first));
    const auto coefficient = Parse<float>(payload.substr(first + 1, last - first - 1));
    const auto time = Parse<int>(payload.substr(last + 1));
    // from_chars accepts "inf" and "nan" as floats, hence the finite check. The type is bounded
    // before it is cast to the enum below.
    if (!IsBelow(type, kEnumCount<CardTechType>) || !coefficient || !std::isfinite(*coefficient) || !time)
        return std::nullopt;
    return AnnouncedTech{static_cast<CardTechType>(*type), *coefficient, *time};
}

// A payload can be well formed and still name an entry absent from these tables. IsBelow takes the
// optional as it is, so a failed parse also counts as not showable.
bool CanShow(const ChatMessage& message, const FirebaseCommonData& tables) {
    const std::string& payload = message.payload;
    switch (message.type) {
        case ChatMessType::Text: return true;
        case ChatMessType::Sticker: {
            const auto sticker = GetContentStickerMess(payload);
            // No table lists the stickers; the picture itself must exist. Payload "3-7" looks for
            // Textures/Sticker/Package3/07.
            return sticker &&
                   Resources::Has(fmt::format("Textures/Sticker/Package{}/{:02}", sticker->first, sticker->second));
        }
        case ChatMessType::CollectHero:
            return IsBelow(GetContentCollectHeroMess(payload), tables.listHeavyTanksStats.size());
        case ChatMessType::UpgradeHero: {
            const auto tank = GetContentUpgradeHeroMess(payload);
            return tank && IsBelow(tank->first, tables.listHeavyTanksStats.size()) &&
                   IsBelow(tank->second, tables.upgradeArmiesStats.upgradeHeavyTankStats.maxLevel.size());
        }
        case ChatMessType::Beauty: return IsBelow(GetContentBeautyMess(payload), tables.listBeautiesStats.size());
        case ChatMessType::SSRTech: return GetContentSSRTechMess(payload).has_value();
        case ChatMessType::SlotMachine:
            return IsBelow(GetContentSlotMachineMess(payload), tables.slotMachineRate.size());
    }
    // Reached only by a type value outside the cases above.
    return false;
}

}  // namespace wk::chat_wire
