// The player's header: avatar, level, experience, what the mines are worth and the army's power.
#pragma once

#include <array>

#include "engine/core/node.hpp"
#include "foundation/number/number.hpp"
#include "ui/kit/layers.hpp"

namespace wk {

class Button;
class ChangeTextLanguageControl;
class Image;
class ParticleSystem;
class Text;

// Away from the city it shows the level alone, without the buttons that open the city's panels.
class UserManager : public Singleton<UserManager> {
public:
    explicit UserManager(Layer layer = Layer::SceneInterface, bool isInCity = true)
        : layer(layer), isInCity(isInCity) {}

    static constexpr float kAddedWidth = 232;
    static constexpr float kAddedHeight = 58;

    Ref<Node> userInfor;  // the top bar hides it over a panel

    // After a change to the tanks of the line-up.
    void ShowTeamPower() const;

private:
    void OnBuild() override;
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void ShowLevel() const;
    void ShowAva() const;
    void ShowGoldMineCoeff() const;
    void FillExp(int levelsGained);
    void PlayEarnEffect();
    void ShowAddedExp(const Number& amount);
    Task AddedExpIE();

    Layer layer;
    bool isInCity;

    Ref<Button> avaBg;
    Ref<Image> userAva;
    Ref<ChangeTextLanguageControl> levelUserText;
    Ref<Image> levelProcessImage;
    Ref<Text> goldmineCoeffText;
    Ref<Button> powerTeamBg;
    Ref<Text> powerTeamText;
    std::array<Ref<ParticleSystem>, 2> earnPar;
    Ref<Node> addedMoneyBg;
    Ref<Text> addedMoneyText;
    TaskHandle addedExp;
};

}  // namespace wk
