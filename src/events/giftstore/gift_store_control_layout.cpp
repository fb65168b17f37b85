/*
 * Builds the screen in layers: the tab bar with its icons, one content node for each tab, the page
 * component on each node, and the two highlight pictures. A tab's number is its index in icons,
 * contents and bar alike. The highlights start on the frame body and move under a tab when
 * DisplayContentReward runs.
 */
#include "events/giftstore/gift_store_control.hpp"
#include "events/giftstore/gift_store_pages.hpp"
#include "events/giftstore/hot_sale_gift_control.hpp"
#include "events/offers/diamond_gift_control.hpp"
#include "events/offers/potion_gift_control.hpp"
#include "events/techgift/tech_gift_control.hpp"
#include "ui/kit/kit.hpp"

namespace wk {
namespace {

// Pictures, which every language reads alike.
constexpr std::array<std::string_view, GiftStoreControl::kTabs> kTabIcons{"GiftStore/tab_tech", "GiftStore/tab_hot",
                                                                          "Card/small_diamond", "Card/small_potion",
                                                                          "VIP/vip_point",      "GiftStore/tab_free"};

}  // namespace

void GiftStoreControl::OnBuild() {
    const kit::Frame frame = BuildScreen({.title = {"gift store", "title"}, .header = TabBar::kHeight + 16});
    // The captions are default texts, there only to give the bar its six tabs; the icons stand in
    // for words.
    listTabBtns = kit::Tabs(frame.body, "listTabBtns", std::vector<TextData>(kTabs));
    for (int tab = 0; tab < kTabs; ++tab)
        kit::Picture(listTabBtns->Tab(tab).node(), "icon", at::Centre(0, 8, 100, 100), kTabIcons[tab]);

    Node& panelContent = frame.body.AddChild("panelContent", at::Fill());
    for (int tab = 0; tab < kTabs; ++tab)
        listContents[tab] = panelContent.AddChild("content" + std::to_string(tab), at::Fill());
    // The diamond and potion pages build into their own contents.
    techGift = listContents[kTechGiftTab]->Add<TechGiftControl>();
    hotSale = listContents[kHotSaleTab]->Add<HotSaleGiftControl>();
    // Not kept in fields: the store reaches these two through their own Instance.
    listContents[kDiamondTab]->Add<DiamondGiftControl>();
    listContents[kPotionTab]->Add<PotionGiftControl>();
    vipPage = listContents[kVipTab]->Add<VipGiftPage>();
    freePage = listContents[kFreeGiftTab]->Add<FreeGiftPage>();

    selectedImage = kit::Picture(frame.body, "selectedImage", at::Fill(-6), "GiftStore/tab_glow");
    // Covers the tab's area, so it must not take the taps meant for the tab.
    selectedImage->raycastTarget = false;
    tabEffImage = kit::Picture(frame.body, "tabEffImage", at::Fill());
    tabEffImage->raycastTarget = false;
}

}  // namespace wk
