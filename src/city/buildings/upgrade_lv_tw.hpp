// One card of the construction list. It names a construction and its level, and opens the upgrade dialog.
#pragma once

#include "city/data/construction_type.hpp"
#include "ui/kit/buttons.hpp"

namespace wk {

class UpgradeLvTw : public Component {
public:
    static inline Event<ConstructionType> AfterUpdateInfor;

    UpgradeLvTw(ConstructionType constructionType, int tierInList)
        : constructionType(constructionType), tierInList(tierInList) {}

    const ConstructionType constructionType;
    const int tierInList;
    Ref<Image> ava;
    Ref<KitButton> twBtn;

    void Setup();
    void UpdateLv();

private:
    void OnBuild() override;
    void OnClick();
    void UpdateMark();

    Ref<Text> nameText;  // the main building has none
    Ref<Text> levelText;
    Ref<Image> mark;  // an arrow, or a lock while its requirement holds it back
};

}  // namespace wk
