#include "rescue/pieces/map_calls.hpp"

#include "rescue/map/map_level_manager.hpp"
#include "rescue/people/hero_rescue_person.hpp"
#include "rescue/scene/hero_rescue_manager.hpp"

namespace wk::pieces {

void ChangeGemCount(int delta) { MapLevelManager::CurrentGemNumb(MapLevelManager::CurrentGemNumb() + delta); }

// A map made outside the scene, as a test or the contact sheet makes one, has no manager to tell.
void CheckKeyPieces() {
    if (HeroRescueManager::Instance && HeroRescueManager::Instance->currentMap)
        HeroRescueManager::Instance->currentMap->CheckListKeyAction();
    else if (MapLevelManager::Instance)
        MapLevelManager::Instance->CheckListKeyAction();
}

void HitPersonOf(Collider& zone) {
    if (HeroRescuePerson* person = HeroRescuePerson::Of(zone)) person->TakeHit();
}

}  // namespace wk::pieces
