/*
 * Fills a pooled message view and works out its height. CreateMess binds the buttons and sets the
 * content, then Place adds the gap and the result goes to the caller's callback. Stickers have a
 * fixed height and report at once, while texts and announcements report when their measured size
 * arrives. Measurements and translations carry the fill number they were started with, and are
 * dropped if the view has been refilled or recycled since. Place also changes the view above, so
 * messages in a box need to be placed from top to bottom.
 */
#include "chat/views/message_object.hpp"

#include <array>

#include "battle/data/heavy_tank_card.hpp"
#include "chat/rooms/chat_dialog.hpp"
#include "companions/data/beauty_card.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/text.hpp"
#include "events/slots/slot_machine_control.hpp"
#include "foundation/assets/load_source.hpp"
#include "foundation/text/language_manager.hpp"
#include "foundation/text/table_name.hpp"
#include "foundation/util/master.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "services/services.hpp"
#include "story/data/tutorial_data.hpp"
#include "story/tutorial/tutorial_data_manager.hpp"
#include "ui/cards/get_card_panel.hpp"
#include "ui/dialog/dialog.hpp"
#include "ui/dialog/normal_small_dialog.hpp"
#include "ui/kit/buttons.hpp"
#include "ui/notice/notice_text.hpp"
#include "ui/notice/text_size_calculator.hpp"

namespace wk {
namespace {

constexpr std::array kSlotCoefficients{100, 50, 30, 20, 10, 5, 2};  // by winning line
// Indexed by a tank's rareLevel: 0 reads R and 2 reads SSR.
constexpr std::array<std::string_view, 3> kRarityNames{"R", "SR", "SSR"};

// A key without a word gives an empty string.
std::string Word(std::string_view key, std::vector<std::string> inserts = {}) {
    return LanguageManager::GetWord(TextData{"notification", std::string(key), std::move(inserts)}).value_or("");
}

// Names come from the tables, whose words the bake checks; they are escaped all the same.
std::string Announcement(const ChatMessage& message) {
    const FirebaseCommonData& tables = PullSourceManager::commonData;
    const auto tankName = [&](int id) { return Text::Escape(TableName(tables.listHeavyTanksStats.at(id).nameArmy)); };
    // Expects a payload that the getter for its type can parse, and ids that the tables hold,
    // since the results are dereferenced directly.
    switch (message.type) {
        case ChatMessType::CollectHero: {
            const int id = *chat_wire::GetContentCollectHeroMess(message.payload);
            const auto rarity = static_cast<std::size_t>(tables.listHeavyTanksStats.at(id).rareLevel);
            return Word("collect hero-chat", {std::string(kRarityNames.at(rarity)), tankName(id)});
        }
        case ChatMessType::UpgradeHero: {
            const auto [id, tier] = *chat_wire::GetContentUpgradeHeroMess(message.payload);
            // The payload's tier is shown one higher: 3 reads as 4. ShowAnnounced passes the same
            // tier on unchanged.
            return Word("upgrade hero-chat", {tankName(id), std::to_string(tier + 1)});
        }
        case ChatMessType::Beauty: {
            const int id = *chat_wire::GetContentBeautyMess(message.payload);
            return Word("beauty-chat", {Text::Escape(TableName(tables.listBeautiesStats.at(id).beautyName))});
        }
        case ChatMessType::SSRTech: return Word("ssr tech-chat");
        case ChatMessType::SlotMachine: {
            const auto line = static_cast<std::size_t>(*chat_wire::GetContentSlotMachineMess(message.payload));
            return Word("slot machine-chat", {std::to_string(kSlotCoefficients.at(line))});
        }
        default: return {};
    }
}

// A slot win invites the reader to the machine, once the machine has been shown to them and it stands nearby.
void InviteToSlotMachine() {
    if (!TutorialDataManager::Instance->CheckTut(TutorialData::introSlotMachine) || !SlotMachineControl::Instance)
        return;
    Dialog::Instance->OpenNormalSmallDialog([] {
        NormalSmallDialog& dialog = *Dialog::NormalSmallDialogI;
        dialog.Show({.picture = SmallMessage::kInfo,
                     .title = {"slot machine", "slot machine"},
                     .message = {"slot machine", "go to"},
                     .main = SmallMessage::Main{ButtonTone::Blue, "ok"}});
        dialog.btn[NormalSmallDialog::kMain]->onClick.Set(&dialog, [] {
            Dialog::Instance->CloseAllCurrentDialogs();
            // Tested again at the click, because the machine may have gone while the dialog stood
            // open.
            if (SlotMachineControl::Instance) SlotMachineControl::Instance->OpenPanel(true);
        });
    });
}

// For looking only: the card is shown and never granted.
void ShowAnnounced(const ChatMessage& message) {
    // A slot win has no card to show, so it branches off before the card panel is touched.
    if (message.type == ChatMessType::SlotMachine) return InviteToSlotMachine();
    GetCardPanel& panel = *GetCardPanel::Instance;
    switch (message.type) {
        case ChatMessType::CollectHero:
            panel.ShowCard(
                std::make_shared<HeavyTankCard>(ToFloat(*chat_wire::GetContentCollectHeroMess(message.payload))));
            break;
        case ChatMessType::UpgradeHero: {
            const auto [id, tier] = *chat_wire::GetContentUpgradeHeroMess(message.payload);
            panel.ShowCard(std::make_shared<HeavyTankCard>(ToFloat(id)));
            panel.SetupViewUpTierTank(0, tier);
            return;
        }
        case ChatMessType::Beauty:
            panel.ShowCard(std::make_shared<BeautyCard>(ToFloat(*chat_wire::GetContentBeautyMess(message.payload))));
            break;
        case ChatMessType::SSRTech: {
            const AnnouncedTech tech = *chat_wire::GetContentSSRTechMess(message.payload);
            panel.ShowCard(std::make_shared<TechCard>(LevelCard::VERYRARE, tech.coefficient, tech.time, tech.techType));
            break;
        }
        default: return;
    }
    GetCardPanel::clickToGetCard = false;
}

}  // namespace

// Content picks the pair and ownership the place in it: text 0 and 1, sticker 2 and 3,
// announcement 4 and 5, with the player's own kind even. Build takes the number apart the same
// way, so both must change together.
int MessageObject::GetIndexMessObj(bool isUser, ChatMessType messType) {
    const int content = messType == ChatMessType::Text ? 0 : messType == ChatMessType::Sticker ? 1 : 2;
    return content * 2 + (isUser ? 0 : 1);
}

// Callbacks compare the number they captured with this one, so raising it is enough to make the
// pending ones return without acting.
void MessageObject::Recycle() { ++fill_; }

void MessageObject::CreateMess(const ChatMessage& message, std::string id, std::string name, const MessageObject* above,
                               std::function<void(float)> onDone) {
    // Has to come before FillText, which captures the new number for its measurement.
    Recycle();
    senderId = std::move(id);
    shownName_ = std::move(name);
    avaId_ = message.avaId;
    // Bound here: a view is built in place, so its parts are set after it was created.
    if (ava) {
        ava->icon->sprite = LoadSource::ListAva(avaId_);
        ava->onClick.Set(this, [this] { Dialog::Instance->OpenPlayerProfileDialog(senderId, shownName_, avaId_); });
    }
    // Present on another player's text alone, the one kind that can be translated.
    if (translatedBtn) {
        translatedBtn->onClick.Set(this, [this] { Translate(); });
        InitSetup();
    }
    // Holds `above` as a plain pointer until the height is known, so that view must outlive the
    // measurement. Place runs first because it sets the height that is passed on.
    const auto report = [this, above, onDone = std::move(onDone)](float contentHeight) {
        Place(contentHeight, above);
        Call(onDone, heigh);
    };
    if (message.type == ChatMessType::Sticker) {
        // A sticker payload that does not parse falls back to sticker 0 of pack 0.
        const auto sticker = chat_wire::GetContentStickerMess(message.payload).value_or(std::pair(0, 0));
        stickerImage->sprite = LoadSource::StickInPg(sticker.first, sticker.second);
        report(stickerHeigh);
    } else if (IsAnnouncement(message.type)) {
        // Captures a copy of the message, since the click comes long after the reference passed in
        // may have ended.
        coverBtn->onClick.Set(this, [message] { ShowAnnounced(message); });
        // Announcements are built from the game's own words and may hold markup; a player's text
        // takes the literal path below, so tags in it appear as typed.
        FillText(Announcement(message), true, report);
    } else {
        FillText(message.payload, false, report);
    }
}

void MessageObject::FillText(const std::string& text, bool isRich, std::function<void(float)> onContent) {
    // Kept apart from the label because Translate sends this text.
    original_ = text;
    if (isRich)
        contentText->SetText(text);
    else
        contentText->SetLiteral(text);
    const int fill = fill_;
    // Width, font size and rich flag must match how contentText draws, or the bubble will not fit
    // its words.
    TextSizeCalculator::Instance->GetSizeChatText(
        text, lengthMessMax, kFontSize, isRich, WhileAlive(this, [this, fill, onContent](Vec2 size) {
            // If the request left with fill 7 and the view was since refilled as 8, this size
            // belongs to the old text.
            if (fill != fill_) return;
            // Adds the 20 that contentText is inset on each side: a text of 400 by 60 gets a
            // bubble of 440 by 100.
            const Vec2 bubble = size + Vec2{coverImageDelta, coverImageDelta} * 2;
            coverImage->SetSize(bubble);
            onContent(bubble.y);
        }));
}

// Adds the gap to the content height; the bubble stands on the lower edge, so the gap opens above
// it. A bubble of 100 gives 156 for another player's first message, 260 after a different sender
// and 112 within a run. The player's own first message gets no gap, as it has no name over it.
void MessageObject::Place(float contentHeight, const MessageObject* above) {
    float gap = 0;
    if (isUser) {
        if (above) gap = above->senderId == senderId ? sameSenderMessDistance : diffSenderMessDistance;
    } else if (!above) {
        gap = nameHeigh;
    } else if (above->senderId != senderId || above->isUser) {
        gap = diffSenderMessDistance;
    } else {
        gap = sameSenderMessDistance;
    }
    if (!isUser) {
        // In a run by one sender the name stays on the first message and the avatar moves to the
        // last. With three messages, the first goes from kBoth to kNameOnly, the second from
        // kAvatarOnly to kNeither, and the third ends as kAvatarOnly.
        const bool runsOn = above && !above->isUser && above->senderId == senderId;
        SetViewMessType(runsOn ? kAvatarOnly : kBoth);
        if (runsOn) {
            auto& previous = const_cast<MessageObject&>(*above);
            previous.SetViewMessType(previous.viewMessType == kBoth ? kNameOnly : kNeither);
        }
        // The bubble starts at the bottom of the view, so its height is where the name has to sit.
        senderName->node().placement.position.y = contentHeight;
    }
    heigh = contentHeight + gap;
    node().SetSize({node().Size().x, heigh});
}

// For another player's views alone: the player's own have neither avatar nor name, which is why
// Place tests isUser first.
void MessageObject::SetViewMessType(int type) {
    viewMessType = type;
    ava->node().SetActive(type == kBoth || type == kAvatarOnly);
    senderName->node().SetActive(type == kBoth || type == kNameOnly);
    if (senderName->node().IsActive()) senderName->SetLiteral(shownName_);
}

void MessageObject::InitSetup() {
    isTranslated = false;
    translatedText->SetLiteral("");
    ShowTranslation(false);
    // A request dropped by a refill returns before it enables the button again, so the refill has
    // to do it.
    translatedBtn->SetInteractable(true);
}

void MessageObject::ShowTranslation(bool isShown) {
    translatedText->node().SetActive(isShown);
    contentText->node().SetActive(!isShown);
}

// Each click takes one of three paths: back to the original if the translation is showing, the
// stored translation if there is one, or a new request.
void MessageObject::Translate() {
    if (translatedText->node().IsActive()) return ShowTranslation(false);
    if (isTranslated) return ShowTranslation(true);
    // Disabled until the answer comes, so one filling has at most one request under way.
    translatedBtn->SetInteractable(false);
    const int fill = fill_;
    // The dialog keeps running while closed, so an answer after closing it still lands.
    Dialog::ChatDialogI->Start(
        Master::TranslateString("auto", std::string(LanguageManager::GetTranslateLanguage()), original_,
                                WhileAlive(this, [this, fill](bool isSuccess, std::string result) {
                                    if (fill != fill_) return;  // the view shows another message by now
                                    translatedBtn->SetInteractable(true);
                                    // isTranslated stays false after a failure, so the next click
                                    // asks again.
                                    if (!isSuccess)
                                        return NoticeText::Instance->ShowFlashText("chat", "translate failed");
                                    translatedText->SetLiteral(result);
                                    isTranslated = true;
                                    ShowTranslation(true);
                                })));
}

}  // namespace wk
