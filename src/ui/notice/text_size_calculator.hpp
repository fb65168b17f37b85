// Measures texts, so that bubbles and name plates can be sized to them.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/math/geometry.hpp"

namespace wk {

// The answer comes at the end of the frame, or of the next one for a text that wraps. Use WhileAlive for a callback
// whose owner may be gone by then.
class TextSizeCalculator : public Singleton<TextSizeCalculator> {
public:
    using OnSize = std::function<void(Vec2)>;

    void GetSizeText(std::string_view st, float size, OnSize onDone);
    void GetSizeChatText(std::string_view st, float lengthMax, float size, bool isRichText, OnSize onDone);

private:
    Task ReportIE(Vec2 size, bool isWrapped, OnSize onDone);
};

}  // namespace wk
