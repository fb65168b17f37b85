// A reference to a localised text, handed to dialogs, notices and views and looked up when it is shown.
#pragma once

#include <string>
#include <vector>

namespace wk {

struct TextData {
    std::string category;
    std::string key;
    std::vector<std::string> listSt = {};  // fills the word's placeholders _0, _1, ...
    std::string linking = {};              // goes before the word when it is appended to another
    std::string color = {};                // hexadecimal, without "#"; empty for none

    bool operator==(const TextData&) const = default;
};

}  // namespace wk
