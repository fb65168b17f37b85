/*
 * Checks a set of named counters in which a change to one note is passed on to its parents. The
 * fixture links "row" to "button" through both "left" and "right", and its listeners log each name
 * with its new value, so the log shows the order of the climb.
 */
#include "ui/notice/number_notification.hpp"

#include <gmock/gmock.h>

namespace wk {
namespace {

using testing::ElementsAre;

class NumberNotificationTest : public testing::Test {
protected:
    NumberNotificationTest() {
        notes.AddNote("button");
        notes.AddNote("left", {"button"});
        notes.AddNote("right", {"in another set", "button"});
        notes.AddNote("row", {"left", "right"});
        for (const std::string name : {"button", "left", "right", "row"})
            notes.Watch(name, &owner, [this, name](int value) { told.push_back(name + std::to_string(value)); });
    }

    Object owner;
    NumberNotification notes;
    std::vector<std::string> told;
};

TEST_F(NumberNotificationTest, AChangeClimbsDepthFirstAlongEveryPath) {
    EXPECT_TRUE(notes.ChangeNoteValue("row", 2));
    // "button" is reached once per path and gets the 2 twice, first through "left" and then
    // through "right", so it ends at 4.
    EXPECT_THAT(told, ElementsAre("row2", "left2", "button2", "right2", "button4"));

    EXPECT_FALSE(notes.AddNote("row"));
    EXPECT_FALSE(notes.SetNoteValue("Row", 9));
    notes.ResetNoteValue("row");
    EXPECT_EQ(notes.GetChildValue("button"), 0);
}

TEST_F(NumberNotificationTest, ParentsGetTheChangeThatWasAskedForNotTheClampedOne) {
    notes.SetNoteValue("button", 10);
    notes.SetNoteValue("left", 3);
    // Going from 3 to -5 asks for a change of -8. "left" stops at 0, but "button" takes the whole
    // -8: 13 - 8 = 5.
    notes.SetNoteValue("left", -5);
    EXPECT_EQ(notes.GetChildValue("left"), 0);
    EXPECT_EQ(notes.GetChildValue("button"), 5);
}

TEST_F(NumberNotificationTest, RemovingANoteLowersItsParentsAndRemovingChildrenDoesNot) {
    notes.SetNoteValue("row", 1);
    told.clear();
    notes.RemoveNote("left");
    notes.RemoveAllChildrenOfNote("button");
    // Removing "left" takes its 1 from "button", 2 - 1 = 1. Removing "right" as a child tells
    // nobody.
    EXPECT_THAT(told, ElementsAre("button1"));
    EXPECT_FALSE(notes.Find("right"));
    EXPECT_EQ(notes.GetChildValue("row"), 1);
}

TEST_F(NumberNotificationTest, AListenerMayClearTheSet) {
    notes.Watch("left", &owner, [this](int) { notes.ClearAllNote(); });
    EXPECT_TRUE(notes.ChangeNoteValue("row", 1));
    // The climb must stop once the set is cleared, so "button" is never told.
    EXPECT_THAT(told, ElementsAre("row1", "left1"));
}

}  // namespace
}  // namespace wk
