#include "events/giftstore/gift_store_control.hpp"
#include "ui/kit/kit.hpp"

namespace wk {
namespace {

constexpr std::array<std::string_view, GiftStoreControl::kTabs> kTabNames{"tab tech",    "tab hot sale", "tab diamonds",
                                                                          "tab potions", "tab vip",      "tab free"};

}  // namespace

void GiftStoreControl::OnBuild() {
    const kit::Frame frame = BuildScreen({.title = {"gift store", "title"}, .header = TabBar::kHeight + 16});
    std::vector<TextData> captions;
    for (const std::string_view name : kTabNames) captions.push_back({"gift store", std::string(name)});
    listTabBtns = kit::Tabs(frame.body, "listTabBtns", std::move(captions));

    Node& panelContent = frame.body.AddChild("panelContent", at::Fill());
    for (int tab = 0; tab < kTabs; ++tab)
        listContents[tab] = panelContent.AddChild("content" + std::to_string(tab), at::Fill());

    selectedImage = kit::Picture(frame.body, "selectedImage", at::Fill(-6), "GiftStore/tab_glow");
    selectedImage->raycastTarget = false;
    tabEffImage = kit::Picture(frame.body, "tabEffImage", at::Fill());
    tabEffImage->raycastTarget = false;
}

}  // namespace wk
