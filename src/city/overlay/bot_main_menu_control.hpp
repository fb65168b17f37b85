// The city's bottom bar: the world map, the missions, and one line of the chat.
#pragma once

#include "engine/core/node.hpp"

namespace wk {

class Button;
class ParticleSystem;
class Text;

class BotMainMenuControl : public Singleton<BotMainMenuControl> {
public:
    static constexpr float kHeight = 190;  // with its two big buttons

    Ref<Button> worldMapBtn;
    Ref<Button> missionBtn;

    // The story brings the bar to life with these.
    void SetupBotBar(bool isShow);
    void SetMission(bool isShow);
    void ActiveWorldMap(bool isActive);

    // Shows what the reward of chapter `order` unlocks.
    void OnGetRewardDoneChapter(int order);

private:
    void OnBuild() override;
    void OnCreate() override;
    void OnStart() override;
    void WireButtons();
    void ShowDialogsLastMessage();
    Task ShowChatIE();
    void ShowChat();

    Ref<Node> bot;
    Ref<Button> quickChatTextBg;
    Ref<Text> quickChatText;
    Ref<Button> giftChatBtn;
    Ref<ParticleSystem> effectWorldParti;
};

}  // namespace wk
