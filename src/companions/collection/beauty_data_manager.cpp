#include "companions/collection/beauty_data_manager.hpp"

#include "foundation/audio/music_global.hpp"

namespace wk {

void BeautyDataManager::AddBeautyGift(CardBeautyGiftType id, const Number& addedAmount) {
    PlaySound("item_fly");
    const auto stock = std::ranges::find(data.listBeautyGifts, id, &BeautyGiftData::id);
    if (stock == data.listBeautyGifts.end())
        data.listBeautyGifts.push_back({id, addedAmount});
    else
        stock->amount.AddNumberSelf(addedAmount);
    OnBeautyGiftsChangeAmount(id);
}

}  // namespace wk
