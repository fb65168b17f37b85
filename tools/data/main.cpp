// wallkeep-data: the developers' tool for the game tables and for exports of the database.
#include <fmt/format.h>

#include <span>
#include <stdexcept>

#include "bake/support.hpp"
#include "bake/tables/factory_prices.hpp"
#include "bake/tables/tables.hpp"
#include "data/data_snap_shot.hpp"
#include "data/publish.hpp"
#include "remote/record/firebase_user_data.hpp"

namespace wk {
namespace {

using Arguments = std::span<const std::string>;
using Token = DataSnapShot::Token;

constexpr std::string_view kUsage = R"(usage, from the project's root:
  wallkeep-data publish STORE MODULE...  write modules of content/tables into a host's data folder;
                                         MODULE is a key of versions.json, or "all"
  wallkeep-data prices                   the factory slots' gold and diamond prices
  wallkeep-data user EXPORT ID           one player's record in an export of "Users", as the game reads it
  wallkeep-data edit EXPORT set|add PATH JSON
  wallkeep-data edit EXPORT remove PATH  print the export with that change; "add" appends when PATH is a list
)";

// Gives the modules in the order of the names. A name given twice, or "all" beside a key, lists a
// module twice, and Publish then writes it twice.
std::vector<TableModule> ModulesNamed(Arguments names) {
    std::vector<TableModule> modules;
    for (const std::string& name : names) {
        const std::size_t before = modules.size();
        for (const TableModule module : kEnumValues<TableModule>) {
            if (name == "all" || name == InfoOf(module).versionKey) modules.push_back(module);
        }
        if (modules.size() == before) throw std::runtime_error("no such module: " + name);
    }
    return modules;
}

void Publish(const std::filesystem::path& store, Arguments names) {
    // The host would make a new store for a mistyped folder.
    if (!std::filesystem::is_directory(store)) throw std::runtime_error("no such folder: " + store.string());
    // The names are resolved and the tables read before the host is opened, so a wrong name stops
    // the run with nothing published. A refusal in the loop below leaves the modules before it
    // published.
    const std::vector<TableModule> modules = ModulesNamed(names);
    const FirebaseCommonData tables = bake::ReadCheckedTables("content");
    host::Host host({.dataFolder = store});
    for (const TableModule module : modules) {
        PublishModule(module, tables, host);
        fmt::print("{} is now version {}\n", InfoOf(module).NodePath(), tables.*InfoOf(module).version);
    }
}

// `power` counts thousands, so the exponent is three times as large: a power of 2 with a
// coefficient of 15 prints as 15e6, and a power of 0 prints the bare coefficient.
std::string PriceText(const Number& price) {
    const auto [power, coeff] = bake::RoundedPrice(price);
    return power == 0 ? fmt::format("{}", coeff) : fmt::format("{}e{}", coeff, 3 * power);
}

void PrintPrices() {
    for (int slot = 0; slot < std::ssize(FactoriesStats().factoryStats); ++slot) {
        fmt::print("{:2}: {}, {}\n", slot, PriceText(bake::CalculateFatoryGoldPrice(slot)),
                   PriceText(bake::CalculateFactoryDiamondPrice(slot)));
    }
}

FirebaseUserData LoadUserData(const std::filesystem::path& usersExport, const std::string& id) {
    Token users = Token::parse(bake::ReadFile(usersExport));
    const DataSnapShot user = DataSnapShot(&users).Child(id);
    if (!user.Exists()) throw std::runtime_error("no such player: " + id);
    std::string error;
    // The record goes back to text because FromSnapshot takes the game's own Snapshot and not a
    // JSON token. Text that Snapshot cannot parse becomes an empty one, and FromSnapshot decides
    // whether that will do.
    auto userData = FirebaseUserData::FromSnapshot(Snapshot::Parse(user.Value()->dump()).value_or(Snapshot()), &error);
    if (!userData) throw std::runtime_error(id + error);
    return std::move(*userData);
}

bool Edit(const std::filesystem::path& file, std::string_view verb, std::string_view path, Arguments values) {
    Token document = Token::parse(bake::ReadFile(file));
    DataSnapShot parent(nullptr);
    DataSnapShot node(&document);
    // `parent` trails `node` by one step: for "a/b" it ends on a while `node` is on b. A missing
    // key gives an absent node, and the steps after it stay absent too.
    for (const std::string& key : bake::Split(path, "/")) parent = std::exchange(node, node.Child(key));

    bool isDone = false;
    if (verb == "remove" && values.empty()) {
        isDone = node.Remove();
    } else if (verb == "set" && values.size() == 1) {
        isDone = node.SetValue(Token::parse(values[0]));
    } else if (verb == "add" && values.size() == 1) {
        // A list that exists is appended to. Otherwise the value becomes a member of the parent,
        // and AddChild refuses a name that is already there, so "add" does not overwrite.
        isDone = node.Exists() && node.Value()->is_array()
                     ? node.AddElementArr(Token::parse(values[0]))
                     : parent.AddChild(node.Key(), Token::parse(values[0]), false);
    } else {
        fmt::print(stderr, "{}", kUsage);
    }
    // The export on disk stays as it was: the changed document goes to standard output and the
    // complaints to standard error.
    if (isDone) fmt::print("{}\n", document.dump(2));
    return isDone;
}

bool Run(Arguments args) {
    const std::string_view command = args.empty() ? std::string_view() : args[0];
    if (command == "publish" && args.size() >= 3) {
        Publish(args[1], args.subspan(2));
    } else if (command == "prices" && args.size() == 1) {
        PrintPrices();
    } else if (command == "user" && args.size() == 3) {
        fmt::print("{}\n", LoadUserData(args[1], args[2]).ToJsonText());
    } else if (command == "edit" && args.size() >= 4) {
        // A refused edit has to come back as false, since main turns this result into the exit
        // code.
        return Edit(args[1], args[2], args[3], args.subspan(4));
    } else {
        fmt::print(stderr, "{}", kUsage);
        return false;
    }
    return true;
}

}  // namespace
}  // namespace wk

int main(int argc, char** argv) {
    try {
        // Run holds only a span, and the temporary vector lives until the whole expression is
        // done, so it outlasts the call.
        return wk::Run(std::vector<std::string>(argv + 1, argv + argc)) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& problem) {
        fmt::print(stderr, "wallkeep-data: {}\n", problem.what());
        return EXIT_FAILURE;
    }
}
