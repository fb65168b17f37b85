/*
 * Celebrates gained levels one at a time. Each level-up joins a queue whose front is the level on
 * screen; ShowIE plays the reveal for it and shows the OK button last. TurnOff clears the screen,
 * drops the front and either starts the next level or, with the queue empty, moves on to the gift
 * packages and the account reminder. The queue is also the flag that IsShowing reads, so pushing
 * and popping decide when the scene counts as open.
 */
#include "city/header/level_up_scene.hpp"

#include "battle/army/battle_data_manager.hpp"
#include "city/assets/user_asset_manager.hpp"
#include "city/mine/gold_factory_data_manager.hpp"
#include "companions/collection/beauty_data_manager.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/widgets/layout.hpp"
#include "events/packs/gift_package_manager.hpp"
#include "foundation/assets/load_source.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/text/language_manager.hpp"
#include "foundation/tween/dotween_manager.hpp"
#include "remote/account/firebase_manager.hpp"
#include "services/sign_in/sign_in.hpp"
#include "story/tutorial/tutorial_manager.hpp"
#include "ui/dialog/dialog.hpp"
#include "ui/panel/back_key.hpp"
#include "ui/rewards/reward_obj.hpp"

namespace wk {
namespace {

constexpr float kSecondsATurn = 4;
constexpr float kStampScale = 7;
constexpr float kStampSeconds = 0.4f;
constexpr float kItemInterval = 0.1f;
// After these a guest is reminded to link the account.
constexpr std::array kLinkOfferLevels{7, 9, 11, 13, 15};

// The panel lasts a moment, so its captions are read once, in the language of the moment.
std::string Caption(std::string_view key, int number) {
    return LanguageManager::GetWord({"gold mine upgrade", std::string(key), {std::to_string(number)}}).value_or("");
}

// Shows the node with a pulse, and ends at the pulse's top.
Task PopIE(Ref<Node> node) {
    // Turns the tween's callback into something to await: resolving the future resumes this
    // coroutine while the pulse is still settling back.
    const Future<bool> top;
    node->SetActive(true);
    DOTweenManager::ScaleBlinkEffect(*node, [top] { top.Resolve(true); });
    co_await top;
}

// The sign-in test comes first, so auth is read only when someone is signed in.
bool IsGuest() { return FirebaseManager::IsSignedIn() && FirebaseManager::auth->IsAnonymous(); }

}  // namespace

void LevelUpScene::OnCreate() {
    HideAll();
    UserAssetManager::OnUserUpLevel.Add(this, [this] { OnUserUpLevel(); });
    okBtn->onClick.Add(this, [this] { TurnOff(); });
    const auto onBack = [this] {
        // The back key does nothing until OK is visible, so it can't cut a running reveal short
        // and pop its level early.
        if (okBtn->IsActive()) TurnOff();
    };
    BackKey::Add(this, BackKey::Rank::Overlay, [this] { return IsShowing(); }, onBack);
}

void LevelUpScene::OnUserUpLevel() {
    listLevelUp.push_back(UserAssetManager::Instance->data.level);
    // The size is 1 only if the queue was empty. If levels 4 and 5 arrive together, 4 starts here
    // and 5 waits for TurnOff, so two reveals never share the nodes.
    if (listLevelUp.size() == 1) Start(ShowIE(listLevelUp.front()));
}

Task LevelUpScene::ShowIE(int level) {
    PlaySound("reward_base_upgrade");
    lockInputPanel->SetActive(true);
    co_await PopIE(levelUpImage);
    co_await PopIE(sunshineImage);
    DOTweenManager::Rotate(*sunshineImage, kSecondsATurn);

    levelText->SetActive(true);
    levelText->SetText(std::to_string(level + 1));
    // The fade is not awaited: it runs alongside the scaling below for the same 0.4 seconds. Only
    // the scaling is awaited, so the confetti bursts as the number lands.
    DOTweenManager::TweenChangeAlpha(*levelText, 0.5f, 1, kStampSeconds).SetEase(Ease::OutQuart);
    co_await DOTweenManager::TweenScale(levelText->node(), kStampScale, 1, kStampSeconds).SetEase(Ease::OutQuart);
    confetti->Play();

    co_await RevealUnlocksIE(level);
    okBtn->SetActive(true);
}

Task LevelUpScene::RevealUnlocksIE(int level) {
    for (const int id : BeautyDataManager::GetUnlockIdBeauty(level)) AddUnlockItem(LoadSource::BeautySmallAva(id), "");
    // Slots count from 0 and captions from 1, so slot 2 reads as factory 3. Rounds below are
    // treated alike.
    for (const int slot : GoldFactoryDataManager::GetUnlockFactory(level))
        AddUnlockItem(LoadSource::FactoryAva(), Caption("factory number", slot + 1));
    for (const int round : BattleDataManager::GetAttackableZombie(level))
        AddUnlockItem(LoadSource::ZombieAva(), Caption("level", round + 1));

    // This counts the current level's items only because HideAll emptied the grid before the
    // reveal began.
    const int count = gridControl->node().ChildCount();
    unlockText->SetActive(count > 0);
    for (int i = 0; i < count; ++i) {
        // No wait before the first item; five items therefore start over 0.4 seconds.
        if (i > 0) co_await RealSeconds(kItemInterval);
        Node& item = gridControl->node().Child(i).Child(0);
        item.SetActive(true);
        DOTweenManager::ScaleBlinkEffect(item);
    }
}

// The cell keeps the item's place in the grid until it is shown.
void LevelUpScene::AddUnlockItem(Sprite icon, std::string_view caption) const {
    Node& item = gridControl->node().AddChild("cell").AddChild("item");
    item.Add<RewardObj>().SetPicture(std::move(icon), caption);
    item.SetActive(false);
}

void LevelUpScene::TurnOff() {
    PlaySound("01_ClickNext");
    HideAll();
    // Kept before the pop, since the reminder below still needs it. The pop must in turn precede
    // IsShowing, which would otherwise still see the closed level.
    const int shownLevel = listLevelUp.front();
    listLevelUp.pop_front();
    if (IsShowing()) {
        Start(ShowIE(listLevelUp.front()));
        return;
    }
    GiftPackageManager::Instance->CheckAndRunGiftPackage();
    // Compares the level counted from 0, so an entry of 7 matches the level shown as 8.
    if (IsGuest() && !TutorialManager::IsRunningTut() && std::ranges::count(kLinkOfferLevels, shownLevel) > 0)
        Dialog::Instance->OpenLoginDialog(false);
}

// Returns the scene to its blank state, both at creation and after each level. The turning is
// killed and the angle reset so that the next reveal starts its rays upright.
void LevelUpScene::HideAll() const {
    Tweens::Kill(*sunshineImage);
    sunshineImage->rotation = 0;
    gridControl->node().DestroyChildren();
    for (Node* part :
         {&*lockInputPanel, &*sunshineImage, &*levelUpImage, &levelText->node(), &*unlockText, &okBtn->node()})
        part->SetActive(false);
}

}  // namespace wk
