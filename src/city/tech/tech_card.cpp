/*
 * Gives a tech card its description, whose text is chosen by type and filled with value and time,
 * and hands it to the player's store.
 */
#include "city/data/tech_card.hpp"

#include "city/tech/tech_data_manager.hpp"
#include "foundation/util/master.hpp"

namespace wk {

TextData TechCard::GetInformationDescription() const {
    return {"item card",
            fmt::format("des tech card {}", Index(techType)),
            {Master::FloatText(coefficientValue), Master::ConvertSecond(time)}};
}

void TechCard::AchiveCard(int, Vec2) const { TechDataManager::Instance->AddCardBuff(*this); }

}  // namespace wk
