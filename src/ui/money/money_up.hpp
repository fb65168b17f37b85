// Amounts that rise and fade above a building.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "city/data/resources_data.hpp"
#include "engine/assets/sprite.hpp"
#include "engine/core/node.hpp"
#include "engine/math/color.hpp"
#include "foundation/number/currency.hpp"

namespace wk {

class Image;
class Text;

// Goes on a node of a canvas, a kit::WorldCanvas above a building for one.
class MoneyUp : public Component {
public:
    std::array<Vec2, 2> pos{Vec2{0, 0}, Vec2{0, 280}};  // where the rise starts and ends, from this node
    float timeAnimText = 2;
    float timeEachText = 0.5f;

    // "+12K" for each, one after another.
    void ShowCurrencies(std::span<const Currency> list);
    void ShowNegativeCurrency(std::span<const Currency> list);
    void ShowResources(ResourceType resourceType, const Number& amount);
    // Without a sign, and red when it is a critical gain.
    void ShowCurrency(const Currency& currency, float coeffiCrit);

private:
    struct Figure {
        Ref<Text> valueText;
        Ref<Image> icon;
    };

    Task ShowInTurnIE(std::vector<Currency> list, bool isGain);
    Figure GetText(CurrencyType currencyType);
    Figure GetText(ResourceType resourceType);
    Figure GetText(Color color, Sprite icon);
    Figure BuildText();
    void AnimText(const Figure& figure, const std::string& value);

    std::vector<Figure> availTextList;
};

}  // namespace wk
