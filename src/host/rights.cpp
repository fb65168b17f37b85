#include "host/rights.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace wk::host {
namespace {

bool IsInRecord(const Path& path) { return path.size() >= 2 && (path[0] == "Users" || path[0] == "Dev users"); }

// What the world map and the profile card show of another player.
bool IsPublicPartOfRecord(const Path& path) {
    static const Path kPublicParts[] = {
        {"userName"},
        {"userAssetData", "avaId"},
        {"userAssetData", "level"},
        {"userAssetData", "vip"},
        {"recordsData", "recordRanks"},
        {"goldMineData", "listGoldFactory"},
        {"buildingData", "upgradeNumber"},
        {"resourcesData"},
    };
    return std::ranges::any_of(kPublicParts, [&](const Path& part) {
        return std::mismatch(part.begin(), part.end(), path.begin() + 2, path.end()).first == part.end();
    });
}

// A device that has lost the account must not overwrite the progress of the one that holds it now.
bool KeepsTheDevice(const Tree& tree, const Path& record, const Json& value) {
    const Json holder = tree.Get({record[0], record[1], "lastDeviceID"});
    return holder.is_null() || (value.contains("lastDeviceID") && value["lastDeviceID"] == holder);
}

// Newcomers take over an entry, so the list never grows, except from empty. Each account has one entry at most.
bool IsRecentUserSlot(const Tree& tree, const Path& path, const std::string& account) {
    if (path.size() != 3 || path[0] != "Recent users" || path[2] != "id") return false;
    const auto index = ArrayIndex(path[1]);
    if (!index || (*index != 0 && tree.Get({path[0], path[1]}).is_null())) return false;
    const Json list = tree.Get({path[0]});
    for (const auto& entry : list.items())
        if (entry.key() != path[1] && entry.value().is_object() && entry.value().value("id", Json()) == account)
            return false;
    return true;
}

}  // namespace

bool IsName(const Path& path) { return path.size() == 2 && path[0] == "User names"; }

bool MayRead(const Tree& tree, const std::string& account, const Path& path) {
    if (path.empty()) return false;
    const std::string& root = path[0];
    if (root == "Maintain" || root == "Version") return true;
    if (account.empty()) return false;
    if (IsInRecord(path))
        return path[1] == account || IsPublicPartOfRecord(path) || tree.Get({"Developers", account}) == true;
    return root == "Module" || root == "Events" || root == "GiftCodes" || root == "Recent users" || IsName(path);
}

bool MayWrite(const Tree& tree, const std::string& account, const Path& path, const Json& value) {
    if (account.empty()) return false;
    if (IsInRecord(path))
        return path[1] == account && (path.size() > 2 || value.is_null() || KeepsTheDevice(tree, path, value));
    if (IsName(path)) {
        const Json holder = tree.Get(path);
        return (holder.is_null() || holder == account) && (value.is_null() || value == account);
    }
    return value == account && IsRecentUserSlot(tree, path, account);
}

}  // namespace wk::host
