/*
 * Keeps named counters and passes each change up through their parents. Setting or resetting a
 * value becomes a difference, which ChangeNoteValue applies to the note and then, by recursion, to
 * its parents. Parents are looked up by name at each change, so one may be added after its
 * children. The links must not form a loop, or the recursion would not end.
 */
#include "ui/notice/number_notification.hpp"

#include <algorithm>

#include "engine/math/scalar.hpp"

namespace wk {

void NumberNotification::Note::SetCurrentValue(int value) {
    currentValue = std::max(value, 0);
    OnValueChange(currentValue);
}

bool NumberNotification::AddNote(std::string nameNote, std::vector<std::string> parentNames) {
    if (Find(nameNote)) return false;
    Note& note = *listNotes.emplace_back(std::make_shared<Note>());
    note.nameNote = std::move(nameNote);
    note.parentNamesList = std::move(parentNames);
    return true;
}

std::shared_ptr<NumberNotification::Note> NumberNotification::Share(std::string_view nameNote) const {
    const auto found = std::ranges::find_if(listNotes, [&](const auto& note) { return note->nameNote == nameNote; });
    return found == listNotes.end() ? nullptr : *found;
}

NumberNotification::Note* NumberNotification::Find(std::string_view nameNote) const { return Share(nameNote).get(); }

bool NumberNotification::Watch(std::string_view nameNote, const Object* owner, std::function<void(int)> onValue) {
    Note* note = Find(nameNote);
    if (note) note->OnValueChange.Add(owner, std::move(onValue));
    return note != nullptr;
}

int NumberNotification::GetChildValue(std::string_view nameNote) const {
    const Note* note = Find(nameNote);
    return note ? note->CurrentValue() : 0;
}

bool NumberNotification::ChangeNoteValue(std::string_view nameNote, int deltaValue) {
    const auto note = Share(nameNote);
    if (!note) return false;
    note->SetCurrentValue(SaturateToInt(std::int64_t{note->CurrentValue()} + deltaValue));
    // Walks a copy, because listeners run during the loop and may edit the list.
    for (const std::string& parent : std::vector(note->parentNamesList)) ChangeNoteValue(parent, deltaValue);
    return true;
}

bool NumberNotification::SetNoteValue(std::string_view nameNote, int value) {
    // Going from 2 to 5 passes on +3, so a parent at 7 rises to 10.
    return ChangeNoteValue(nameNote, SaturateToInt(std::int64_t{value} - GetChildValue(nameNote)));
}

bool NumberNotification::RemoveNote(std::string_view nameNote) {
    const auto note = Share(nameNote);
    if (!note) return false;
    note->OnValueChange.Clear();
    // Has to come before the erase, since it finds the note by name. With children of 3 and 2
    // under a parent of 5, removing the first leaves the parent at 2.
    ResetNoteValue(nameNote);
    std::erase(listNotes, note);
    return true;
}

void NumberNotification::RemoveAllChildrenOfNote(std::string_view nameNote) {
    // Takes direct children only; grandchildren stay in the set.
    std::erase_if(listNotes, [&](const auto& note) { return std::ranges::count(note->parentNamesList, nameNote) > 0; });
}

}  // namespace wk
