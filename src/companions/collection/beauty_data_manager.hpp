// The companions that the player owns, their gifts and the date turns.
#pragma once

#include "companions/data/beauties_data.hpp"
#include "engine/core/component.hpp"

namespace wk {

class BeautyDataManager : public Singleton<BeautyDataManager> {
public:
    static inline Event<CardBeautyGiftType> OnBeautyGiftsChangeAmount;

    BeautiesData data;

    void AddBeautyGift(CardBeautyGiftType id, const Number& addedAmount);
};

}  // namespace wk
