/*
 * Takes stock of what is on the screen and answers questions about it: where a tap on a target
 * would land, what can be pressed, and what looks wrong. The constructor goes through the visible
 * items from back to front and notes each one on its node and all nodes above it, with a rectangle
 * and a depth. A higher depth is nearer to the front, which is how the checks tell what covers
 * what. The answers also ask the live scene, and the notes hold bare node pointers, so a Sight is
 * good until the scene next changes.
 */
#include "pilot/sight.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/rich_text.hpp"
#include "engine/canvas/text.hpp"
#include "engine/core/stage.hpp"
#include "engine/input/input.hpp"
#include "engine/widgets/widget.hpp"
#include "foundation/prefs/player_prefs_manager.hpp"
#include "ui/dialog/dialog_base.hpp"
#include "ui/kit/buttons.hpp"
#include "ui/panel/full_size_panel.hpp"

namespace wk::pilot {
namespace {

constexpr float kFaintestAlpha = 0.02f;
// A label shrunk further than this reads as a misprint.
constexpr float kLeastShrink = 0.8f;
// Less overlap than this, in canvas units each way, is a touch of outlines rather than one thing over another.
constexpr float kLeastOverlap = 8;
// A cover in front of the top bar, such as a dialog's shade, is at least this opaque.
constexpr float kCoverAlpha = 0.3f;

// The middle first; the others serve odd shapes and things that are partly covered.
constexpr Vec2 kAimPoints[] = {{0.5f, 0.5f},   {0.5f, 0.25f},  {0.5f, 0.75f},  {0.25f, 0.5f}, {0.75f, 0.5f},
                               {0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}};

bool Counts(const VisibleItem& item) {
    if (const auto* text = dynamic_cast<const Text*>(item.component); text && text->GetText().empty()) return false;
    if (item.alpha >= kFaintestAlpha) return true;
    // Clear by its own colour it is a surface for taps; clear through a group it has faded out.
    const auto* graphic = dynamic_cast<const Graphic*>(item.component);
    return graphic && graphic->raycastTarget && graphic->color.a < kFaintestAlpha;
}

Rect Union(const Rect& a, const Rect& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

std::string OnOneLine(std::string text) {
    // A script writes a target on one line, so a label on two lines is matched, and printed by
    // Tree, with a space at the break.
    std::ranges::replace(text, '\n', ' ');
    return text;
}

const Text* ShownText(const Node& node) {
    const Text* text = node.Get<Text>();
    return text && text->IsEnabled() && !text->GetText().empty() ? text : nullptr;
}

bool IsMatch(const Node& node, const Target& target) {
    // The slash put before both keeps the match to whole names: Btn fits /Menu/Btn and not
    // /Menu/TopBtn. The test of the last name comes first because it spares building the path of a
    // node that cannot match.
    if (!target.isText) return target.name.ends_with(node.Name()) && ('/' + node.Path()).ends_with('/' + target.name);
    const Text* text = ShownText(node);
    return text && OnOneLine(text->PlainText()) == OnOneLine(target.name);
}

bool IsControl(const Node& node) { return Input::IsPressable(node) || node.Get<Widget>(); }

const Node* NearestControl(const Node* node) {
    while (node && !IsControl(*node)) node = node->Parent();
    return node;
}

bool IsSurface(const Node& node) {
    const auto* graphic = node.Get<Graphic>();
    return graphic && !dynamic_cast<const Text*>(graphic);
}

bool IsInWorld(const Node& node) {
    for (const Node* up = &node; up; up = up->Parent())
        if (const auto* canvas = up->Get<Canvas>()) return canvas->GetKind() == Canvas::Kind::World;
    return false;
}

// The bar with the purse and the settings, and the city's header and energy under it.
const Node* TopBarOf(const Node& node) {
    constexpr std::string_view kParts[] = {"TopBar", "Header", "Energy"};
    for (const Node* up = &node; up; up = up->Parent())
        if (up->Get<Canvas>() && std::ranges::count(kParts, up->Name())) return up;
    return nullptr;
}

Node* ChildNamed(const Node& node, std::string_view name) {
    for (Node* child : node.Children())
        if (child->Name() == name) return child;
    return nullptr;
}

bool Overlap(const Rect& a, const Rect& b) {
    // Both ways must reach the limit: 20 wide and 5 high is a touch. Rectangles that lie apart
    // give a negative number and fail too.
    return std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x) >= kLeastOverlap &&
           std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y) >= kLeastOverlap;
}

bool Holds(const Rect& outer, const Rect& inner) {
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.max.x >= inner.max.x &&
           outer.max.y >= inner.max.y;
}

Rect Intersection(const Rect& a, const Rect& b) {
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

// A run of two Latin letters that no Cyrillic one keeps company: a word left in English. A lone letter is a unit.
bool IsLatinOnly(const std::string& utf8) {
    std::vector<Letter> letters;
    ReadLetters(utf8, false, letters);
    int run = 0;
    bool hasLatinWord = false;
    for (const Letter& letter : letters) {
        const char32_t code = letter.code;
        if (code >= 0x400 && code <= 0x4FF) return false;
        const bool isLatin = (code >= U'a' && code <= U'z') || (code >= U'A' && code <= U'Z') ||
                             (code >= 0xC0 && code <= 0x24F && code != 0xD7 && code != 0xF7);
        // Anything but a Latin letter starts the run anew: "5 m" reaches 1 and passes, "x2 HP"
        // reaches 2 and is reported.
        run = isLatin ? run + 1 : 0;
        hasLatinWord |= run >= 2;
    }
    return hasLatinWord;
}

bool ShowsNoPrice(const Text& price) {
    std::string plain = price.PlainText();
    std::erase(plain, ' ');
    return plain == "0";
}

}  // namespace

Sight::Sight() {
    std::size_t depth = 0;
    for (const VisibleItem& item : ListVisible()) {
        if (!Counts(item)) continue;
        ++depth;
        for (Node* node = &item.component->node(); node; node = node->Parent()) Note(*node, item, depth);
    }
    // The pointers are taken after the loop above because seen_ moves its entries as it grows;
    // from here on it must not change.
    for (const Seen& seen : seen_)
        if (seen.hasOwnItem && TopBarOf(*seen.node)) topBar_.push_back(&seen);
    isRussian_ = PlayerPrefsManager::Language() == "Russian";
}

void Sight::Note(Node& node, const VisibleItem& item, std::size_t depth) {
    const auto [entry, isNew] = indexOf_.try_emplace(&node, seen_.size());
    if (isNew) seen_.push_back({&node, item.screenRect});
    Seen& seen = seen_[entry->second];
    const bool isOwn = &item.component->node() == &node;
    // Until a node has an item of its own, its rectangle is the union of what lies under it. The
    // first own item starts the rectangle afresh, and from then on children no longer stretch it:
    // with a child at 0 to 10 and then an own item at 20 to 50, it is 20 to 50. hasOwnItem must be
    // set after both tests.
    if (isOwn && !seen.hasOwnItem) seen.rect = item.screenRect;
    if (isOwn || !seen.hasOwnItem) seen.rect = Union(seen.rect, item.screenRect);
    seen.hasOwnItem |= isOwn;
    // Items come from back to front, so this ends as the depth of the front item on or under the
    // node, and ownDepth as that of its own front item.
    seen.depth = depth;
    if (isOwn) seen.ownDepth = depth;
}

const Sight::Seen* Sight::Find(const Node* node) const {
    const auto entry = indexOf_.find(node);
    return entry == indexOf_.end() ? nullptr : &seen_[entry->second];
}

std::vector<const Sight::Seen*> Sight::Matches(const Target& target) const {
    std::vector<const Seen*> matches;
    // A path may name a node that draws nothing itself and is seen through its children. A text
    // must be drawn by the node.
    for (const Seen& seen : seen_)
        if ((seen.hasOwnItem || !target.isText) && IsMatch(*seen.node, target)) matches.push_back(&seen);
    std::ranges::sort(matches, std::greater{}, &Seen::depth);
    return matches;
}

bool Sight::Reaches(Vec2 point, const Seen& seen) const {
    const Node* taker = Input::TapTargetAt(point);
    // A tap is good if it lands on the node or something in it, or on the control that the node
    // belongs to, as for the caption of a button.
    if (taker && (taker->IsWithin(*seen.node) || taker == NearestControl(seen.node))) return true;
    if (IsControl(*seen.node)) return false;
    // A mere picture or caption lets the tap through to whatever lies behind it.
    const Node* top = PickTop(Screen::ToWorld(point));
    const Seen* cover = Find(top);
    // So it is good when nothing is there, when the top thing is drawn behind the node, or when
    // the node is part of that thing.
    return !top || (cover && (cover->depth < seen.depth || seen.node->IsWithin(*top)));
}

std::optional<Vec2> Sight::PointOn(const Seen& seen) const {
    for (const Vec2 fraction : kAimPoints)
        if (Reaches(seen.rect.At(fraction), seen)) return seen.rect.At(fraction);
    return std::nullopt;
}

std::optional<Vec2> Sight::Aim(const Target& target, std::string& whyNot) const {
    const auto matches = Matches(target);
    // Front to back, so a covered match gives way to one further behind that can be tapped. The
    // reasons below speak of the front match, and `whyNot` is untouched on success.
    for (const Seen* seen : matches)
        if (const auto point = PointOn(*seen)) return point;

    if (matches.empty())
        whyNot = target.Describe() + " is hidden, off screen or not there";
    else if (const Node* cover = Input::TapTargetAt(matches.front()->rect.Centre()))
        whyNot = fmt::format("{} is covered by {}", target.Describe(), cover->Path());
    else
        whyNot = target.Describe() + " takes no taps";
    return std::nullopt;
}

// Unlike Aim, this does not ask whether a tap gets through. A text has to be visible, but a path
// is looked for in the whole active scene, and a node that shows nothing is given by its own
// position, which may be off the screen.
std::vector<Sight::Control> Sight::Places(const Target& target) const {
    std::vector<Control> places;
    if (target.isText) {
        for (const Seen* seen : Matches(target)) places.push_back({seen->node, seen->rect.Centre()});
        return places;
    }
    const auto visit = [&](const auto& self, const Node& node) -> void {
        if (!node.IsActive()) return;
        if (IsMatch(node, target)) {
            const Seen* seen = Find(&node);
            places.push_back({&node, seen ? seen->rect.Centre() : Screen::FromWorld(node.WorldPosition())});
        }
        for (const Node* child : node.Children()) self(self, *child);
    };
    visit(visit, Stage::Root());
    return places;
}

// A hit test walks the whole scene, so whatever lies under a known cover is spared one.
std::vector<Sight::Control> Sight::DrawPressables(Rng& rng, std::size_t count) const {
    std::vector<const Seen*> candidates;
    for (const Seen& seen : seen_)
        if (Input::IsPressable(*seen.node)) candidates.push_back(&seen);

    std::vector<Control> controls;
    while (!candidates.empty() && controls.size() < count) {
        // Draws without putting back: the pick is swapped to the end and popped, so no control
        // comes twice. `seen` stays good after the pop, as it refers to an entry of seen_.
        std::swap(candidates[rng.Range(0, static_cast<int>(candidates.size()))], candidates.back());
        const Seen& seen = *candidates.back();
        candidates.pop_back();
        if (const auto point = PointOn(seen)) {
            controls.push_back({seen.node, *point});
        } else if (const Seen* cover = Find(PickTop(Screen::ToWorld(seen.rect.Centre())))) {
            // Every aim point lies in the box from a quarter to three quarters of the rectangle,
            // so if the cover holds these two corners, it holds all the points that PointOn would
            // try. Things inside the cover's node stay, since it need not hide them, and so do
            // things in front of it.
            std::erase_if(candidates, [cover](const Seen* other) {
                return other->depth < cover->depth && !other->node->IsWithin(*cover->node) &&
                       cover->rect.Contains(other->rect.At({0.25f, 0.25f})) &&
                       cover->rect.Contains(other->rect.At({0.75f, 0.75f}));
            });
        }
    }
    return controls;
}

// Whatever lies in front of a part of the top bar hides it, unless a cover (a shade, a panel) was drawn over that part
// first.
bool Sight::IsOverTopBar(const Seen& seen) const {
    if (TopBarOf(*seen.node)) return false;
    for (const Seen* part : topBar_) {
        if (part->ownDepth >= seen.ownDepth || !Overlap(part->rect, seen.rect)) continue;
        const Rect shared = Intersection(part->rect, seen.rect);
        // With a part of the bar at depth 5, a shade at 9 and a label at 12, the shade hides the
        // part first and the label is fine. The cover must hold the whole shared area by itself:
        // two that hold half each do not count.
        const bool isCovered = std::ranges::any_of(seen_, [&](const Seen& cover) {
            if (!cover.hasOwnItem || cover.ownDepth <= part->ownDepth || cover.ownDepth >= seen.ownDepth) return false;
            const auto* image = cover.node->Get<Graphic>();
            return image && !dynamic_cast<const Text*>(image) && image->color.a >= kCoverAlpha &&
                   !TopBarOf(*cover.node) && Holds(cover.rect, shared);
        });
        if (!isCovered) return true;
    }
    return false;
}

// A label on the map that the bar, the header or the energy hides in part, as the camera brings it up under them.
bool Sight::IsUnderTopBar(const Seen& seen) const {
    if (TopBarOf(*seen.node)) return false;
    return std::ranges::any_of(topBar_, [&](const Seen* part) {
        const auto* surface = part->node->Get<Graphic>();
        return part->ownDepth > seen.ownDepth && surface && !dynamic_cast<const Text*>(surface) &&
               surface->color.a >= kCoverAlpha && Overlap(part->rect, seen.rect);
    });
}

// The face of the kit's button or tab that a text is on. A text on a surface of its own on the way, such as a tip's
// bubble, is on that instead.
const Sight::Seen* Sight::FaceOf(const Seen& text) const {
    for (const Node* up = text.node->Parent(); up; up = up->Parent()) {
        // Asked before IsSurface, because the button's own node may carry a picture and would
        // otherwise end the search with nothing.
        if (const auto* button = up->Get<KitButton>()) {
            const Seen* face = button->face ? Find(&button->face->node()) : nullptr;
            return face && face->hasOwnItem ? face : nullptr;
        }
        if (IsSurface(*up)) return nullptr;
        for (const Node* child : up->Children()) {
            // Looks beside the way up for a picture behind the text. If it holds the whole text,
            // the text belongs to it, and the width check is skipped.
            const Seen* under = child != text.node && IsSurface(*child) ? Find(child) : nullptr;
            if (under && under->hasOwnItem && Holds(under->rect, text.rect)) return nullptr;
        }
    }
    return nullptr;
}

std::vector<std::string_view> Sight::FaultsOf(const Seen& seen, const Text* text) const {
    std::vector<std::string_view> faults;
    if (text) {
        if (text->Overflows()) faults.emplace_back("OVERFLOWS");
        if (text->SplitsWord()) faults.emplace_back("SPLITS A WORD");
        if (text->minSize > 0 && text->FittedSize() < kLeastShrink * text->size) faults.emplace_back("SHRUNK");
        if (const Seen* face = FaceOf(seen)) {
            // The outline and the overhang of the ink lie beyond the letters.
            const float ink = 2 * (text->outlineWidth + text->outlineDrop) + 0.2f * text->size;
            // With size 40, outline width 2 and drop 1, `ink` is 2 * 3 + 8 = 14. On a face 200
            // wide, a text of 210 passes at 196 and one of 220 fails at 206.
            if (seen.rect.Size().x - ink > face->rect.Size().x) faults.emplace_back("WIDER THAN ITS BUTTON");
        }
        if (isRussian_ && text->IsRich() && IsLatinOnly(text->PlainText())) faults.emplace_back("LATIN IN RUSSIAN");
    }
    if ((text || IsInWorld(*seen.node)) && seen.hasOwnItem && IsOverTopBar(seen))
        faults.emplace_back("OVER THE TOP BAR");
    if (text && IsInWorld(*seen.node) && IsUnderTopBar(seen)) faults.emplace_back("UNDER THE TOP BAR");
    // PointOn is asked last because its hit tests walk the scene. A button whose price label is
    // not visible reports nothing.
    if (const auto* button = seen.node->Get<KitButton>(); button && button->price && Input::IsPressable(*seen.node) &&
                                                          Find(&button->price->node()) &&
                                                          ShowsNoPrice(*button->price) && PointOn(seen))
        faults.emplace_back("PRESSABLE AT A PRICE OF 0");
    return faults;
}

// Dialogs and screens that have a frame need a title on it.
std::vector<const Node*> Sight::Untitled() const {
    std::vector<const Node*> roots;
    for (const Seen& seen : seen_)
        if (!seen.node->Parent()) roots.push_back(seen.node);
    const auto isShown = [this](const Ref<Text>& text) {
        const Seen* seen = text ? Find(&text->node()) : nullptr;
        return seen && seen->hasOwnItem && !text->GetText().empty();
    };
    std::vector<const Node*> untitled;
    for (const Node* root : roots) {
        // Only the top one: those under it lend it their bodies, and not their ribbons.
        const DialogBase* top = nullptr;
        for (const DialogBase* dialog : root->GetAllInChildren<DialogBase>()) {
            const Seen* panel = dialog->panel ? Find(dialog->panel.Get()) : nullptr;
            if (panel && (!top || panel->depth > Find(top->panel.Get())->depth)) top = dialog;
        }
        if (top && !(top->titleText && isShown(top->titleText->text))) untitled.push_back(top->panel.Get());
        for (const FullSizePanel* screen : root->GetAllInChildren<FullSizePanel>()) {
            if (!screen->IsShow || !screen->panel || !Find(screen->panel.Get())) continue;
            Node* frame = ChildNamed(*screen->panel, "frame");
            Node* ribbon = frame ? ChildNamed(*frame, "ribbon") : nullptr;
            Node* topic = ribbon ? ChildNamed(*ribbon, "Topic") : nullptr;
            const Text* title = topic ? topic->Get<Text>() : nullptr;
            const Seen* shown = title ? Find(topic) : nullptr;
            // A screen without a ribbon is let pass; one with a ribbon must show its text. Unlike
            // the dialogs, every shown screen is looked at.
            if (ribbon && !(shown && shown->hasOwnItem && !title->GetText().empty()))
                untitled.push_back(screen->panel.Get());
        }
    }
    return untitled;
}

std::string Sight::Tree() const {
    std::string lines;
    for (const Seen& seen : seen_) {
        const Text* text = seen.hasOwnItem ? ShownText(*seen.node) : nullptr;
        const bool isControl = IsControl(*seen.node);
        const auto faults = FaultsOf(seen, text);
        // A node gets a line if it shows text, is a control or has a fault. What is left for the
        // word "world" is a fault of something on the map.
        if (!text && !isControl && faults.empty()) continue;
        const auto [min, max] = seen.rect;
        lines += fmt::format("{:5} {} [{:.0f} {:.0f} {:.0f} {:.0f}]",
                             isControl ? "press"
                             : text    ? "text"
                                       : "world",
                             seen.node->Path(), min.x, min.y, max.x, max.y);
        // Written as a JSON string because Unquote reads quoted words that way, so the text can be
        // copied into a script as a target.
        if (text) lines += ' ' + Json(OnOneLine(text->PlainText())).Dump();
        for (const std::string_view fault : faults) lines += fmt::format(" {}", fault);
        if (isControl && !Input::IsPressable(*seen.node)) lines += " (disabled)";
        if (isControl && !PointOn(seen)) lines += " (covered)";
        lines += '\n';
    }
    for (const Node* panel : Untitled()) lines += fmt::format("panel {} UNTITLED\n", panel->Path());
    return lines;
}

}  // namespace wk::pilot
