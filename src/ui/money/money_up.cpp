/*
 * Shows amounts with an icon that rise and fade. The public calls all come down to the same steps:
 * GetText lends a figure, the caller may recolour it, and AnimText fills it and starts its tweens.
 * A figure goes back to `availTextList` when its rise completes, so that list holds idle figures
 * and not those on screen. Lists of currencies run as a task that starts the figures at intervals.
 */
#include "ui/money/money_up.hpp"

#include "engine/canvas/canvas.hpp"
#include "foundation/assets/load_source.hpp"
#include "foundation/tween/dotween_manager.hpp"
#include "ui/kit/basics.hpp"

namespace wk {
namespace {

constexpr Color kRed{1, 0, 0, 1};
// Indexed by the value of the enum, so the rows have to keep the order of CurrencyType. The
// resource colours below depend on ResourceType in the same way.
constexpr std::array<Color, kEnumCount<CurrencyType>> kCurrencyColors{
    {{1, 0.922f, 0.016f, 1}, {0, 0.765f, 1, 1}, {0, 1, 0, 1}, {1, 0.6f, 0.01f, 1}}};
constexpr std::array<Color, kEnumCount<ResourceType>> kResourceColors{{{0.88f, 0.45f, 0, 1},
                                                                       {1, 0.6f, 0.01f, 1},
                                                                       {0.37f, 0.41f, 0.48f, 1},
                                                                       {0.97f, 0.33f, 0.36f, 1},
                                                                       {0.39f, 0.36f, 0.24f, 1}}};
constexpr float kIconSize = 76;

// Oil and iron are too dark to read inside an ink outline.
bool IsDark(Color color) { return std::max({color.r, color.g, color.b}) < 0.5f; }

}  // namespace

// The list is copied into the task, which runs on after the caller's span may have gone.
void MoneyUp::ShowCurrencies(std::span<const Currency> list) { Start(ShowInTurnIE({list.begin(), list.end()}, true)); }

void MoneyUp::ShowNegativeCurrency(std::span<const Currency> list) {
    Start(ShowInTurnIE({list.begin(), list.end()}, false));
}

Task MoneyUp::ShowInTurnIE(std::vector<Currency> list, bool isGain) {
    for (const Currency& currency : list) {
        const Figure figure = GetText(currency.type);
        // GetText sets the colour at each loan, so the red does not carry over to the next use.
        // The outline stays the one chosen for the currency's own colour.
        if (!isGain) figure.valueText->color = kRed;
        AnimText(figure, (isGain ? "+" : "-") + currency.amount.DisplayNumber());
        // The wait is shorter than the rise, so figures overlap: with the default times, three
        // currencies start at 0, 0.5 and 1 second, and each takes 2 seconds.
        co_await RealSeconds(timeEachText);
    }
}

void MoneyUp::ShowResources(ResourceType resourceType, const Number& amount) {
    AnimText(GetText(resourceType), "+" + amount.DisplayNumber());
}

void MoneyUp::ShowCurrency(const Currency& currency, float coeffiCrit) {
    const Figure figure = GetText(currency.type);
    if (coeffiCrit > 1) figure.valueText->color = kRed;
    AnimText(figure, currency.amount.DisplayNumber());
}

MoneyUp::Figure MoneyUp::GetText(CurrencyType currencyType) {
    return GetText(kCurrencyColors[static_cast<std::size_t>(currencyType)],
                   LoadSource::SmallIconCurrency(currencyType));
}

MoneyUp::Figure MoneyUp::GetText(ResourceType resourceType) {
    return GetText(kResourceColors[static_cast<std::size_t>(resourceType)], LoadSource::ResourceIcon(resourceType));
}

MoneyUp::Figure MoneyUp::GetText(Color color, Sprite icon) {
    // Builds one when none is idle, so calls in quick succession get a figure each.
    if (availTextList.empty()) availTextList.push_back(BuildText());
    // Copied before the pop, which destroys the element that back() refers to.
    const Figure figure = availTextList.back();
    availTextList.pop_back();
    figure.valueText->node().SetAsLastSibling();
    figure.valueText->SetActive(true);
    figure.valueText->color = color;
    // Judged by the strongest channel: a colour that peaks at 0.48 is under the limit of 0.5 and
    // gets cream, one that peaks at 0.88 gets ink.
    figure.valueText->outlineColor = IsDark(color) ? palette::kCream : palette::kInk;
    figure.icon->sprite = std::move(icon);
    return figure;
}

MoneyUp::Figure MoneyUp::BuildText() {
    Text& valueText = kit::Amount(node(), "valueText", at::Centre(0, 0, 400, 80), kit::Outlined(58));
    Image& icon = kit::Picture(valueText.node(), "icon", at::Centre(0, 0, kIconSize, kIconSize));
    // Icons are drawn after all the letters, or each figure in the city would cost two draw calls.
    if (const Canvas* canvas = node().GetInParents<Canvas>())
        icon.node().Add<Canvas>(Canvas::Kind::Nested, Sorting{canvas->sorting.layer, canvas->sorting.order + 1});
    return {valueText, icon};
}

void MoneyUp::AnimText(const Figure& figure, const std::string& value) {
    Text& text = *figure.valueText;
    text.SetText(value);
    // Needs the new text in place, since it measures it. For centred letters 100 wide, the icon's
    // middle goes to -94, so it ends at -56, 6 short of the letters at -50.
    figure.icon->node().placement.position.x = -(text.PreferredWidth() + kIconSize) / 2 - 6;

    // The icon hangs off the left of the text, so the whole path moves right by half an icon to
    // keep the pair about centred.
    const Vec2 centring{kIconSize / 2, 0};
    DOTweenManager::TweenChangeAlpha(*figure.icon, 1, 0, timeAnimText).SetEase(Ease::InCirc);
    DOTweenManager::TweenChangeAlpha(text, 1, 0, timeAnimText).SetEase(Ease::InCirc);
    // Lasts as long as the two fades, so the figure is invisible when it is handed back. The
    // tweens set the starting alpha and position themselves, and a reused figure needs no other
    // reset.
    DOTweenManager::TweenMoveAnchorTime(text.node(), pos[0] + centring, pos[1] + centring, timeAnimText)
        .OnComplete(this, [this, figure] {
            figure.valueText->SetActive(false);
            availTextList.push_back(figure);
        });
}

}  // namespace wk
