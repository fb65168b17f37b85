// The game's one-line messenger: the typed flash bubble, floating gains and the construction banner.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/assets/sprite.hpp"
#include "engine/core/node.hpp"
#include "foundation/number/currency.hpp"
#include "foundation/text/text_data.hpp"

namespace wk {

class CanvasGroup;
class Image;
class RigPlayer;
class TechCard;
class Text;

class NoticeText : public Singleton<NoticeText> {
public:
    struct Text2Data {
        TextData stData;
        Sprite iconSprite = {};  // none leaves the text by itself
    };

    // A new text cuts the current one off, but is dropped if that one is still being measured: of two in a frame, the
    // first is shown. These hide two seconds, or `delayTime`, after the last letter.
    void ShowFlashText(std::string category, std::string key, std::vector<std::string> listSt = {});
    void ShowFlashText(std::string st, float delayTime);
    // These stay until OffText. `onDone` runs after the last letter.
    void ShowText(const TextData& words, Action onDone);
    void ShowText(std::string st, Action onDone);
    void OffText();

    void ShowTextCannotUseCardBuff(const TechCard& cardData);
    void ShowTextReceivedReward();
    void ShowNotEnough(CurrencyType type);
    void ShowNextUpdate();
    void ShowCannotSendMess(int time);
    void ShowCurrencies(CurrencyType currencyType);

    void ShowGetExp(const Number& amount);
    void ShowGetIntimacy(const Number& amount);
    void SetAndShowText2(Text2Data text2Data);

    void ShowCompleteConstruct();

private:
    static constexpr float kFontSize = 47;
    static constexpr float fadeTime = 0.2f;
    static constexpr float scaleTime = 0.2f;
    static constexpr float timePerText2 = 0.1f;

    void OnBuild() override;
    void BuildBubble(Node& parent);
    void BuildBanner(Node& parent);

    Action HideAfter(float seconds);
    void OpenBubble(const std::string& st, float height, Action onDone);
    Task ShowText2IE();
    Node& TakeGain();
    Node& BuildGain();
    static void LayGain(Node& root, const Text2Data& gain);
    Task FloatIE(Ref<Node> gain);
    void CloseCompleteConstruct();

    Ref<CanvasGroup> textBg;
    Ref<Text> text;
    Ref<RigPlayer> npc;
    bool isSetup = false;
    TaskHandle showTextCorou;

    Ref<Node> textBg2;
    Ref<Node> availableTrans;
    std::vector<Ref<Node>> listTextObj2Available;
    std::deque<Text2Data> listCurrentText2;
    bool isShowingText2 = false;

    Ref<Node> constructCompletionBg;
    Ref<Node> imageBg;
    Ref<Image> sunshine;
    TaskHandle showCompleteConstructCorou;
};

}  // namespace wk
