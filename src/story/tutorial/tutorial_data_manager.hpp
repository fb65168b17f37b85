// Knows which tutorials and story steps are done, and which step comes next.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.hpp"
#include "story/data/tutorial_data.hpp"

namespace wk {

class TutorialDataManager : public Singleton<TutorialDataManager> {
public:
    static inline Event<const std::string&> AfterDoneTut;

    TutorialData data;

    bool CheckTut(std::string_view tutName) const;
    // Does nothing for a step that is already done.
    void AddDoneTut(const std::string& tutName);
    // The step after the last one done, whatever is missing before that; empty once the story is over.
    std::string_view LastStoryNotDoneYet() const;
};

}  // namespace wk
