// The language picker. Languages that are not translated yet are grey, and promise a later version.
#pragma once

#include "ui/dialog/dialog_base.hpp"

namespace wk {

class LanguageDialog : public DialogBase {
private:
    void OnBuild() override;
    void OnCreate() override;

    static bool IsAvailable(int order);
    static void Choose(int order);
    void HighlightSavedLanguage();
    void SetHighLightLanguageBtn(int orderNumber);

    std::vector<Ref<KitButton>> languageBtns;  // by position in LanguageManager::listLanguage
    Ref<Node> highlightLanguageBtn;
};

}  // namespace wk
