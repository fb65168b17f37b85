// The dialog that compares a factory's tier with the next, and sells the step. At the top tier it only informs.
#pragma once

#include <array>

#include "ui/dialog/dialog_base.hpp"

namespace wk {

class FactoryEngine;

class UpgradeFactoryDialog : public DialogBase {
public:
    void SetupUpgradeFactory(int tier, int factoryOrder);
    void SetupInforFactory(int tier);

    Ref<KitButton> improveBtn;

private:
    struct Portrait {
        Ref<Node> root;
        Ref<Image> picture;
        Ref<Image> badge;
        Ref<ChangeTextLanguageControl> name;

        void Show(int tier) const;
    };
    struct Benefit {
        Ref<Node> root;
        Ref<ChangeTextLanguageControl> words;
        Ref<Node> mark;  // the next tier adds it
    };
    enum Line { kPresentTier, kNextTier, kCriticalGold, kCriticalDiamond, kDiamondRate, kDiamondValue, kLineCount };

    void OnBuild() override;
    static Portrait BuildPortrait(Node& parent, std::string name);
    void BuildBenefits(Node& body);
    void BuildPrices(Node& body);
    void SetForm(bool isComparison);
    void OnCreate() override;

    void InitBenefitText(int tier);
    void SetBenefitText(int tier, bool isFirst);
    void SetActiveText(Line order, bool isFirst, std::vector<std::string> listSt = {});
    std::array<Currency, 3> Prices() const;
    void UpdateMoneyColor();
    void OnClickImproveBtn(int factoryOrder);

    int currentTier = 0;
    int currentSlot = 0;
    Ref<Node> paper;
    std::array<Portrait, 2> factoryAva;  // the present tier and the next
    Ref<Node> arrow;
    std::array<Benefit, kLineCount> benefitsText;
    Ref<Node> requireText;
    Ref<Node> moneyTrans;
    std::array<Ref<Text>, 3> moneyText;  // gold, potion and diamonds
};

}  // namespace wk
