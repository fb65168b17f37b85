// The profile of a heavy tank, seventeen rows of it, or of a soldier kind, the seven that a soldier has.
#pragma once

#include <array>

#include "battle/data/armies_stats.hpp"
#include "ui/dialog/dialog_base.hpp"

namespace wk {

class TankProfileDialog : public DialogBase {
public:
    static constexpr int kRows = 17;
    static constexpr int kSoldierRows = 7;

    std::array<Ref<ChangeTextLanguageControl>, kRows> detailNameTexts;
    std::array<Ref<Text>, kRows> detailValueTexts;

    void SetupDialog(const HeavyTanksStats& stats);
    void SetupDialog(const SoldierStats& stats);

    // "R", "SR", and "SSR" for whatever lies above.
    static std::string_view RarityName(int rareLevel);

private:
    void OnBuild() override;
    void ShowRows(Vec2 size, int count);
    void SetRow(int row, std::string_view key, const std::string& value);

    Ref<Node> root;
    Ref<Image> avatar;
    Ref<Node> rows;
    std::array<Ref<Node>, kRows> rowObjs;
};

}  // namespace wk
