// Finds what in a set of tables would make the game index past a list, divide by zero or name a missing row.
#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "remote/data/firebase_common_data.hpp"

namespace wk {

// The broken rules so far, one line each.
struct TableFaults {
    std::vector<std::string> lines;

    template <class... Args>
    bool Expect(bool holds, fmt::format_string<Args...> rule, Args&&... args) {
        if (!holds) lines.push_back(fmt::format(rule, std::forward<Args>(args)...));
        return holds;
    }
};

// Empty when the game can run on these tables. Modules name each other's rows, so check them all together.
std::vector<std::string> FindTableFaults(const FirebaseCommonData& tables);

// Mends what FindTableFaults would find, from `sound`, a set that it finds nothing in: a list too short is filled up
// with its rows, and a row, or a field outside the rows, that names what is not there is replaced by its own. Also
// bounds the modules' own numbers. Returns the faults that were mended.
std::vector<std::string> MendTables(FirebaseCommonData& tables, const FirebaseCommonData& sound);

// The row of a melee or ranged kind; null when there is none.
const BaseZombiesStats* FindZombieRow(const ZombiesModule& tables, int id);

}  // namespace wk
