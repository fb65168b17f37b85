// The box that lines are said in, by the story's speakers and the townsfolk alike.
#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/task.hpp"

namespace wk {

class Image;
class Text;

namespace kit {

// A name on a plate, and a line that types itself out; the arrow in the corner bobs once a tap may move on.
class SpeechBox : public Component {
public:
    static constexpr float kSecondsPerLetter = 0.025f;

    Ref<Image> namePlate;  // on the top edge; move it along to clear the speaker
    Ref<Text> name;
    Ref<Text> line;
    Ref<Node> nextArrow;

    // Types `text` as it stands, so outside text is escaped first. Once it is all there and `mayGoOn` holds, if given,
    // `onTyped` runs and the arrow shows.
    void Type(std::string text, Callback<bool()> mayGoOn = {}, Action onTyped = {});
    // Leaves the line where it is.
    void Stop();

private:
    Task TypeIE(std::string text, Callback<bool()> mayGoOn, Action onTyped);

    TaskHandle typing;
};

// Along the foot of its parent, under the speaker, who stands behind its top edge.
SpeechBox& Speech(Node& parent, std::string name, float height);

}  // namespace kit
}  // namespace wk
