// One line of text for the player to type. What is typed is shown literally, never read as tags.
#pragma once

#include <string>

#include "engine/widgets/widget.hpp"

namespace wk {

class Text;

class TextField : public Widget {
public:
    // Also when set from code to a new value.
    Event<const std::string&> onValueChanged;
    // The enter key, which also gives up the focus.
    Event<const std::string&> onSubmit;

    int characterLimit = 0;  // 0 for none
    bool isPassword = false;

    // The field makes the label a left-aligned single line, and shows as much around the caret as fits its width.
    Ref<Text> label;
    // Optional. Shown while the field is empty.
    Ref<Node> placeholder;
    // Optional. The field blinks it and sets its x.
    Ref<Node> caret;

    const std::string& Value() const { return value_; }
    // Drops control characters, broken UTF-8 and whatever is over the limit.
    void SetValue(std::string_view value);

    bool HasFocus() const;
    void Focus();
    void Unfocus();

    void OnPointer(PointerEvent event, const Pointer& pointer) override;
    void OnText(std::string_view utf8) override;
    void OnKey(Key key) override;
    void OnTextFocusLost() override { ShowCaret(); }

protected:
    void OnStart() override { Show(); }
    void OnUpdate() override;
    void OnDisable() override { Unfocus(); }

private:
    std::size_t Limit() const;
    void Edit(std::u32string characters, std::size_t caretIndex);
    void MoveCaret(std::size_t index);
    std::size_t IndexAt(const Pointer& pointer) const;
    std::string Shown(std::size_t from, std::size_t to) const;
    bool Fits(std::size_t from, std::size_t to) const;
    void Show();
    void ShowAroundCaret();
    void ShowCaret() const;

    std::u32string characters_;
    std::string value_;
    std::size_t caretIndex_ = 0;
    std::size_t firstShown_ = 0;
    double blinkStart_ = 0;
};

}  // namespace wk
