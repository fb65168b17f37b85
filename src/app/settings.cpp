/*
 * Ties each command line option to a field of Settings through a reader that holds a reference to
 * it, so a field whose option is not given keeps its default.
 */
#include "app/settings.hpp"

namespace wk {

CommandLine Settings::Options() {
    // The assignment is itself the answer: it sets the field and yields true, which accepts the
    // switch.
    const auto readDev = [this](std::string_view) { return isDev = true; };
    // ReadText refuses an empty value, so an empty --data is a mistake and not a way to ask for
    // the default folder.
    return {.program = kProgram,
            .options = {
                {"--data", "DIR", "keep the save here (default: ~/.local/share/wallkeep)", ReadText(dataFolder)},
                {"--host", "URL", "play on this service host instead of the built-in one", ReadUrl(hostUrl)},
                {"--size", "WxH", "the window's size (default: fitted to the display)", ReadSize(windowSize)},
                {"--translator", "URL", "the endpoint that translates chat messages", ReadUrl(translationUrl)},
                {"--community", "URL", "the page that the settings link to", ReadText(communityUrl)},
                {"--notification", "CHANNEL", "open the game as from a notification", ReadText(notificationChannel)},
                {"--dev", "", "work on the development records, and offer the test sign-in", readDev},
            }};
}

}  // namespace wk
