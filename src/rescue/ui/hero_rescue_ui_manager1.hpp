// The rescue scene's interface: back and skip behind a question, two community links, and the result panel whose OK
// claims a victory's rewards, once, and goes back where the player came from.
#pragma once

#include "engine/core/component.hpp"
#include "engine/particles/particle_system.hpp"
#include "foundation/text/change_text_language_control.hpp"
#include "ui/kit/buttons.hpp"
#include "ui/rewards/rewards_view.hpp"

namespace wk {

class HeroRescueUIManager1 : public Singleton<HeroRescueUIManager1> {
public:
    // A setting of ours: the community's chat.
    static constexpr std::string_view kDiscordUrl = "https://discord.gg/wallkeep";

    Ref<KitButton> backBtn;
    Ref<KitButton> discordBtn;
    Ref<KitButton> facebookBtn;
    Ref<KitButton> ignoreBtn;
    Ref<ChangeTextLanguageControl> levelText;
    Ref<Node> resultPanel;
    Ref<Node> defeatPanel;
    Ref<Node> victoryPanel;
    Ref<ParticleSystem> victoryEff;
    Ref<Node> victoryRays;
    Ref<RewardsView> victoryRewards;
    Ref<KitButton> resultOkBtn;

    void ActionOnWin();
    void ActionOnLose();
    void OnClickBackBtn();
    void OnClickIgnoreBtn();
    void OnClickResultOkBtn();

private:
    void OnBuild() override;
    void OnCreate() override;
    void OnStart() override;
    void OpenResult();
    void AskToLeave(bool isIgnore);
};

}  // namespace wk
