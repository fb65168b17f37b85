#include "story/video/subtitles.hpp"

#include "foundation/util/json_tool.hpp"

namespace wk {

struct ListSub {
    std::vector<SubSentence> listSub;

    WK_FIELDS(ListSub, listSub)
};

std::vector<SubSentence> GetListSub(std::string_view url) {
    std::vector<SubSentence> listSub = JsonTool::LoadJson<ListSub>(url).listSub;
    int previousEnd = 0;
    for (SubSentence& sentence : listSub) {
        const int end = sentence.endTime;
        sentence.endTime -= sentence.startTime;
        sentence.startTime -= previousEnd;
        previousEnd = end;
    }
    return listSub;
}

}  // namespace wk
