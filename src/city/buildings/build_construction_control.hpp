// The scene's pool of build sites.
#pragma once

#include <vector>

#include "city/buildings/anim_build_tw_control.hpp"

namespace wk {

class BuildConstructionControl : public Singleton<BuildConstructionControl> {
public:
    // A site that takes no taps, as the last child of `parent`, which must stay active while it is hammered.
    AnimBuildTwControl& SetAnimBuild(Node& parent, int orderInLayer);
    // Lets it be tapped, and shows its icon; with `hasAnim` the icon swings.
    static void SetupForBuilding(AnimBuildTwControl& site, bool hasAnim);
    // Hides the picture on `trans`, hammers on the spot, and fades the picture in.
    static void BuildEnvironment(Node& trans, Action onDone = {});

private:
    friend class AnimBuildTwControl;

    void OnBuild() override;
    AnimBuildTwControl& GetAnimBuild();
    static void Setup(AnimBuildTwControl& site, int orderInLayer);
    void TakeBack(AnimBuildTwControl& site);

    Ref<Node> listAvailableTrans;
    std::vector<Ref<AnimBuildTwControl>> listAvailableAnimBuild;
};

}  // namespace wk
