// The top bar over a patch of sand, with ways to earn and to spend.
#include "city/assets/user_asset_manager.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "pilot/gallery.hpp"
#include "ui/kit/kit.hpp"
#include "ui/money/money_effect.hpp"
#include "ui/money/money_up.hpp"
#include "ui/panel/full_size_panel_manager.hpp"
#include "ui/top_bar/information_control.hpp"

namespace wk::pilot {
namespace {

class EmptyPanel : public FullSizePanel {
    void OnBuild() override { BuildScreen({.title = {"setting", "honour"}}); }
};

// OnBuild sets up the canvas first, since the keys and numbers are placed on it, and OnStart then
// fills the top bar.
class Purse : public Component {
    void OnBuild() override {
        canvas = kit::ScreenCanvas(node(), "Purse", Layer::SceneInterface);
        kit::Solid(*canvas, "sand", at::Fill(), palette::kSand);
        // The key's handler below copies this Ref, because it runs long after the local variable
        // is gone.
        const Ref<EmptyPanel> panel =
            node().AddChild("Panels").Add<FullSizePanelManager>().AddPanel<EmptyPanel>("Empty");
        node().AddChild("InformationControl").Add<InformationControl>();

        AddKey("goldBtn", "+500 gold", [this] { Earn({CurrencyType::gold, 500}); });
        AddKey("diamondBtn", "+30 diamonds", [this] { Earn({CurrencyType::diamond, 30}); });
        AddKey("cheapBtn", "Buy for 300", [] { Buy(300); });
        AddKey("dearBtn", "Buy for 1M", [] { Buy(1'000'000); });
        AddKey("refillBtn", "Refill", UserAssetManager::BuyFullEnergy);
        AddKey("numbersBtn", "Numbers", [this] { ShowNumbers(); });
        AddKey("panelBtn", "Panel", [panel] { panel->OpenPanel(true); });
        AddKey("leaveBtn", "Leave", [] { LoadSceneManager::LoadScene(SceneName::LoadScene, false); });
        // Three to a row at x -400, 0 and 400, the first row at 500 and the rest at 200. That
        // gives six places: a seventh number would land on the fourth.
        for (std::size_t i = 0; i < numbers.size(); ++i)
            numbers[i] =
                canvas->AddChild("MoneyUp", at::Centre(400 * ToFloat(i % 3) - 400, i < 3 ? 500 : 200)).Add<MoneyUp>();
    }

    // Left until the start because it goes through Instance, and OnBuild is what adds the
    // InformationControl.
    void OnStart() override { InformationControl::Instance->SetupUI(true); }

    void AddKey(std::string name, std::string_view caption, Action action) {
        const int line = keys / 2;
        const Placement place = at::Bottom(keys++ % 2 == 0 ? -250 : 250, 700 - 160 * ToFloat(line), 460, 130);
        KitButton& key = kit::TextButton(*canvas, std::move(name), place, ButtonTone::Blue);
        key.label->text->SetText(caption);
        key.onClick.Add(this, std::move(action));
    }

    // Hands the sum to the effect alone; unlike Buy, it makes no call to UserAssetManager itself.
    void Earn(Currency currency) const {
        MoneyEffect::Instance->PlayMoneyEffect(std::move(currency), canvas->WorldPosition(), 15);
    }

    static void Buy(int gold) {
        UserAssetManager::Instance->SubtractCurrenciesUser({CurrencyType::gold, gold}, true, true);
    }

    // The index doubles as the resource type, so this needs the enum's values to run from 0
    // without gaps. The one number left over, at the back, shows two currencies together.
    void ShowNumbers() const {
        for (int i = 0; i < static_cast<int>(kEnumCount<ResourceType>); ++i)
            numbers[i]->ShowResources(static_cast<ResourceType>(i), 250);
        numbers.back()->ShowCurrencies(std::vector<Currency>{{CurrencyType::gold, 48'200}, {CurrencyType::diamond, 2}});
    }

    Ref<Node> canvas;
    std::array<Ref<MoneyUp>, kEnumCount<ResourceType> + 1> numbers;
    int keys = 0;
};

const GalleryPage page("purse", [](Node& root) { root.Add<Purse>(); });

}  // namespace
}  // namespace wk::pilot
