// A language file: categories of words, each found by its key.
#pragma once

#include <string>
#include <vector>

#include "engine/serial/describe.hpp"

namespace wk {

struct Word {
    std::string key;
    std::string content;

    WK_FIELDS(Word, key, content)
};

struct CategoryData {
    std::string categoryName;
    std::vector<Word> listWord;

    WK_FIELDS(CategoryData, categoryName, listWord)
};

struct LanguageData {
    std::string languageName;
    std::vector<CategoryData> listCategory;

    WK_FIELDS(LanguageData, languageName, listCategory)
};

}  // namespace wk
