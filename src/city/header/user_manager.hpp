// The player's header: avatar, level, experience, what the mines are worth and the army's power.
#pragma once

#include "engine/core/node.hpp"

namespace wk {

class Button;
class ChangeTextLanguageControl;
class Image;
class Text;

class UserManager : public Singleton<UserManager> {
public:
    Ref<Node> userInfor;  // the top bar hides it over a panel

    // After a change to the tanks of the line-up.
    void ShowTeamPower() const;

private:
    void OnBuild() override;
    void OnCreate() override;
    void OnStart() override;

    void ShowLevel() const;
    void ShowGoldMineCoeff() const;
    void FillExp(int levelsGained);

    Ref<Button> avaBg;
    Ref<Image> userAva;
    Ref<ChangeTextLanguageControl> levelUserText;
    Ref<Image> levelProcessImage;
    Ref<Text> goldmineCoeffText;
    Ref<Button> powerTeamBg;
    Ref<Text> powerTeamText;
};

}  // namespace wk
