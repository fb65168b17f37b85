/*
 * Checks that game tables survive being published to a host and pulled back, and that a JSON
 * document can be edited in place through DataSnapShot. The first test goes module by module and
 * compares the whole at the end; the second tries refused edits before accepted ones, so one final
 * dump judges both.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake/tables/tables.hpp"
#include "data/data_snap_shot.hpp"
#include "data/publish.hpp"

namespace wk {
namespace {

TEST(Publish, EveryModuleComesBackFromTheHostAsItWasBuiltIn) {
    FirebaseCommonData builtIn = bake::ReadCheckedTables(WALLKEEP_CONTENT);
    host::Host host({});
    const auto read = [&](const std::string& path) { return Snapshot::Parse(host.OperatorGet(path).body).value(); };

    // Starts with nothing read, so the comparison at the end needs each module to have been
    // pulled.
    FirebaseCommonData downloaded;
    for (const TableModule module : kEnumValues<TableModule>) {
        const TableModuleInfo& info = InfoOf(module);
        // A new host announces what the game already has, so that nothing is downloaded.
        EXPECT_EQ(read(info.VersionPath()).Text(), builtIn.*info.version);

        builtIn.*info.version += ".1";
        PublishModule(module, builtIn, host);
        EXPECT_EQ(PullModule(module, read(info.NodePath()), downloaded).error, "");
        // The version has a path of its own beside the module's node, so it is copied separately.
        downloaded.*info.version = read(info.VersionPath()).Text().value();
    }
    EXPECT_TRUE(ToJson(downloaded) == ToJson(builtIn));
}

TEST(DataSnapShot, EditsAnExportInPlace) {
    auto document = DataSnapShot::Token::parse(R"({"z": 1, "list": [10, 20, 30], "a": {"b": 2}})");
    DataSnapShot root(&document);
    EXPECT_EQ(root.Children()[0].Key(), "z");
    EXPECT_EQ(root.Child("list").Children()[2].Key(), "2");
    EXPECT_FALSE(root.Child("none").Child("deeper").SetValue(1));
    EXPECT_FALSE(root.AddChild("z", 5, false));
    EXPECT_FALSE(root.Child("a").AddElementArr(1));
    EXPECT_FALSE(root.Child("list").RemoveAtElementArr(3));
    const DataSnapShot::Token ten = 10;
    EXPECT_FALSE(root.Child("list").RemoveElementArr(&ten)) << "an equal value is another element";

    EXPECT_TRUE(root.Child("a").Child("b").SetValue("two"));
    EXPECT_TRUE(root.Child("list").Child("1").Remove());
    EXPECT_TRUE(root.Child("list").AddElementArr(40));
    EXPECT_TRUE(root.AddChild("z", 5, true));
    // Removing "1" takes out 20 and 40 goes to the end. Replacing z moves it behind the other
    // keys.
    EXPECT_EQ(document.dump(), R"({"list":[10,30,40],"a":{"b":"two"},"z":5})");
}

}  // namespace
}  // namespace wk
