#include "worldmap/players/player_profile_manager.hpp"

#include "engine/core/random.hpp"
#include "remote/account/firebase_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"

namespace wk {
namespace {

constexpr int kMadeUpIdLength = 10;

// Letters from A to Y.
std::string MadeUpId() {
    std::string id(kMadeUpIdLength, 'A');
    for (char& letter : id) letter = static_cast<char>(Random::Range(int{'A'}, int{'Z'}));
    return id;
}

}  // namespace

Task PlayerProfileManager::InitListRecentUsersIE() {
    const auto shared = co_await PullSourceManager::PullListRecentUser();
    listRecentId = shared ? *shared : std::vector<std::string>();
    const bool isListed = std::erase(listRecentId, FirebaseManager::auth->UserId()) > 0;
    if (shared && !isListed && !PullSourceManager::isDev) {
        const int count = static_cast<int>(listRecentId.size());
        PullSourceManager::PushIdUserToRecentList(count > 0 ? Random::Range(0, count) : 0);
    }
    while (std::ssize(listRecentId) < kRecentCount) listRecentId.push_back(MadeUpId());
}

}  // namespace wk
