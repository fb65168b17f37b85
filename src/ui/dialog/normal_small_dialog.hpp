// The small dialog of confirmations, warnings and short offers. Each feature declares its messages next to the code
// that shows them, and binds the buttons.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/number/number.hpp"
#include "foundation/text/text_data.hpp"
#include "ui/dialog/dialog_base.hpp"

namespace wk {

// What one use of the dialog shows. Button labels are words under "UI".
struct SmallMessage {
    struct Main {
        ButtonTone tone;
        std::string label;
    };
    struct Card {
        std::string label;
        std::optional<std::string> price = {};  // its little diamond sign shows only with a price
    };

    // Emblems
    static constexpr std::string_view kInfo = "Dialog/info";
    static constexpr std::string_view kWarning = "Dialog/warning";
    static constexpr std::string_view kCards = "Dialog/cards";
    static constexpr std::string_view kGift = "Dialog/gift";
    static constexpr std::string_view kDiamonds = "Card/large_diamond";
    static constexpr std::string_view kShield = "Dialog/shield";
    static constexpr std::string_view kBarrier = "Dialog/barrier";
    // A title that leaves the ribbon to its ornament.
    static inline const TextData kUntitled{"general", "blank text", {""}};

    std::string_view picture;  // after Textures/
    TextData title;
    TextData message;
    std::optional<Main> main = {};
    std::optional<Card> card = {};
    std::optional<std::string> video = {};  // the label of the video button
    std::optional<Number> price = {};       // in diamonds
};

// Opened with `Dialog::OpenNormalSmallDialog`, whose set-up shows a message and binds the buttons that it shows.
class NormalSmallDialog : public DialogBase {
public:
    enum ButtonSlot { kMain, kCard, kVideo, kPrice };

    // Bind a button in the set-up, with `onClick.Set`, after showing the message.
    std::array<Ref<KitButton>, 4> btn;
    Ref<ChangeTextLanguageControl> contentText;

    // Before every show: no buttons, no inserts, and each button only closes.
    void SetupDialog();
    // Shows the buttons that the message has, and leaves the others hidden.
    void Show(const SmallMessage& message);

private:
    void OnBuild() override;
    void OnLateUpdate() override;

    void ShowCardButton(const SmallMessage::Card& card);
    void FitToContent();

    Ref<Node> paper;
    Ref<Image> emblem;
    Ref<Node> untitled;  // adorns an empty ribbon
};

}  // namespace wk
