// The end of a battle over a patch of the field, with keys that end it either way, or both ways at once.
#include "battle/army/battle_data_manager.hpp"
#include "battle/field/battle_field_control.hpp"
#include "battle/results/result_battle_manager.hpp"
#include "pilot/gallery.hpp"
#include "ui/kit/kit.hpp"

namespace wk::pilot {
namespace {

class BattleEnd : public Component {
    void OnBuild() override {
        canvas = kit::ScreenCanvas(node(), "BattleEnd", Layer::SceneInterface);
        kit::Solid(*canvas, "sand", at::Fill(), palette::kSand);
        node().AddChild("ResultBattleManager").Add<ResultBattleManager>();
        AddKey("winBtn", "Win", [] { BattleFieldControl::EndGame(true); });
        AddKey("loseBtn", "Lose", [] { BattleFieldControl::EndGame(false); });
        // Both in one frame, past the field's own guard too.
        AddKey("bothBtn", "Both", [] {
            BattleFieldControl::OnEndGame(true);
            BattleFieldControl::OnEndGame(false);
        });
        AddKey("guideBtn", "Guide", [] { ResultBattleManager::Instance->SetBlackPanel(true); });
    }

    void OnCreate() override { BattleFieldControl::ResetGameEnd(); }
    void OnStart() override {
        BattleDataManager::Instance->UpdateRoundDetailOnChoiceZombie(0);
        BattleFieldControl::isGameRunning = true;
    }

    void AddKey(std::string name, std::string_view caption, Action action) {
        const Placement place = at::Bottom(ToFloat(keys++ - 2) * 300 + 150, 300, 280, 130);
        KitButton& key = kit::TextButton(*canvas, std::move(name), place, ButtonTone::Blue);
        key.label->text->SetText(caption);
        key.onClick.Add(this, std::move(action));
    }

    Ref<Node> canvas;
    int keys = 0;
};

const GalleryPage page("battle_end", [](Node& root) { root.Add<BattleEnd>(); });

}  // namespace
}  // namespace wk::pilot
