// A set of named red-dot counters, in which every change is passed up to the counter's parents.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/notice/notice_effect_manager.hpp"

namespace wk {

//     notes.AddNote("tab0", {"tower"});
//     notes.ShowOn("tab0", tabs->Tab(0).node());
//     notes.SetNoteValue("tab0", 3);
//
// Whatever returns a bool gives false, and changes nothing, for a name that is not in the set.
class NumberNotification {
public:
    class Note {
    public:
        std::string nameNote;
        std::vector<std::string> parentNamesList;  // those not in the same set are skipped
        Event<int> OnValueChange;                  // gets the new value, changed or not

        int CurrentValue() const { return currentValue; }
        // Leaves the parents alone.
        void SetCurrentValue(int value);

    private:
        int currentValue = 0;
    };

    // False when the name is taken; that note then stays as it is.
    bool AddNote(std::string nameNote, std::vector<std::string> parentNames = {});
    Note* Find(std::string_view nameNote) const;
    // Keeps a numbered dot on the element, from now on and for as long as the element lives.
    bool ShowOn(std::string_view nameNote, Node& element, NoticeSpot spot = kDotCorner);
    // For any other way of showing a note. It is called from the next change on.
    bool Watch(std::string_view nameNote, const Object* owner, std::function<void(int)> onValue);

    int GetChildValue(std::string_view nameNote) const;
    // Values stop at 0, but the parents get the whole change that was asked for.
    bool ChangeNoteValue(std::string_view nameNote, int deltaValue);
    bool SetNoteValue(std::string_view nameNote, int value);
    bool ResetNoteValue(std::string_view nameNote) { return SetNoteValue(nameNote, 0); }

    // The parents lose its value; its own view is not told.
    bool RemoveNote(std::string_view nameNote);
    // These two change no value and tell nobody.
    void RemoveAllChildrenOfNote(std::string_view nameNote);
    void ClearAllNote() { listNotes.clear(); }

private:
    std::shared_ptr<Note> Share(std::string_view nameNote) const;

    // Shared, because a listener may remove the note that is calling it.
    std::vector<std::shared_ptr<Note>> listNotes;
};

inline bool NumberNotification::ShowOn(std::string_view nameNote, Node& element, NoticeSpot spot) {
    Note* note = Find(nameNote);
    if (!note) return false;
    const auto show = [&element, spot](int value) { NoticeEffectManager::Instance->ShowCount(element, value, spot); };
    note->OnValueChange.Remove(&element);
    note->OnValueChange.Add(&element, show);
    show(note->CurrentValue());
    return true;
}

}  // namespace wk
