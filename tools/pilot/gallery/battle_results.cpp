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
        AddKey("winBtn", {.key = "victory"}, [] { BattleFieldControl::EndGame(true); });
        AddKey("loseBtn", {.key = "defeat"}, [] { BattleFieldControl::EndGame(false); });
        // Both in one frame, past the field's own guard too.
        AddKey("bothBtn", {.key = {}, .literal = "1 + 2"}, [] {
            BattleFieldControl::OnEndGame(true);
            BattleFieldControl::OnEndGame(false);
        });
        AddKey("guideBtn", {.key = {}, .literal = "?"}, [] { ResultBattleManager::Instance->SetBlackPanel(true); });
    }

    void OnCreate() override { BattleFieldControl::ResetGameEnd(); }
    void OnStart() override {
        BattleDataManager::Instance->UpdateRoundDetailOnChoiceZombie(0);
        BattleFieldControl::isGameRunning = true;
    }

    // The gallery's own keys are no words of the game, unless they name what they show.
    struct Caption {
        std::string key;
        std::string literal;
    };
    void AddKey(std::string name, const Caption& caption, Action action) {
        const Placement place = at::Bottom(ToFloat(keys++ - 2) * 300 + 150, 300, 280, 130);
        KitButton& key = kit::TextButton(*canvas, std::move(name), place, ButtonTone::Blue);
        if (caption.key.empty())
            key.label->text->SetText(caption.literal);
        else
            key.label->SetText("battle result", caption.key);
        key.onClick.Add(this, std::move(action));
    }

    Ref<Node> canvas;
    int keys = 0;
};

const GalleryPage page("battle_end", [](Node& root) { root.Add<BattleEnd>(); });

}  // namespace
}  // namespace wk::pilot
