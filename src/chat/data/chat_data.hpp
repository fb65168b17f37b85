// The player's saved chat region, rooms and sticker packs.
#pragma once

#include <string>
#include <vector>

#include "engine/serial/describe.hpp"

namespace wk {

WK_ENUM(ChatRegion, ASIA, EU, US)

struct ChatData {
    static constexpr char kWorldChannel[] = "World Channel";

    ChatRegion chatRegion = ChatRegion::ASIA;
    std::vector<std::string> listSubChatRoom;  // in the order joined
    std::vector<std::string> listCurrentChattingID;
    std::vector<int> listStickerPg;

    void SetupDefault() { *this = {.listSubChatRoom = {kWorldChannel}, .listStickerPg = {0}}; }

    WK_FIELDS(ChatData, chatRegion, listSubChatRoom, listCurrentChattingID, listStickerPg)
};

}  // namespace wk
