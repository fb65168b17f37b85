// The list of every companion, one tile each: the owned open her preview, the unlocked are collected free, the
// locked name their level. Its button spends a date turn on a random owned companion.
#pragma once

#include <vector>

#include "engine/widgets/scroll_view.hpp"
#include "ui/kit/buttons.hpp"
#include "ui/panel/full_size_panel.hpp"

namespace wk {

class BeautyCardObj;
struct BeautyData;

class ListBeautiesPanel : public Singleton<ListBeautiesPanel, FullSizePanel> {
public:
    Ref<KitButton> randomDateBtn;
    Ref<ChangeTextLanguageControl> dateText;
    std::vector<Ref<BeautyCardObj>> listBeautyCard;  // by id
    std::vector<int> listSortId;                     // ids in the order shown

    void InitCards();
    BeautyCardObj& GetCard(int id) const;
    void OnClickRandomDateBtn();
    void UpdateRandomDate(int turn);
    void OnRandomDateTimeChange(int time);

    void ShowPanel() override;
    void HidePanel() override;

private:
    void OnBuild() override;
    void OnCreate() override;
    void OnStart() override { Start(OpenIE()); }
    Task OpenIE();

    void SetupCard(BeautyCardObj& cardObj, int id);
    void OfferBeauty(int id);
    void OpenBeauty(int id);
    void Sort();
    void LayOut();  // the tiles in the order of listSortId
    void ActionChangeExpBeauty();
    void ActionOnGetBeauty(int id);

    Ref<Node> panelChild;
    Ref<ScrollView> gridControl;
    int sortVer = 0;
    int lastSortVer = 0;
};

}  // namespace wk
