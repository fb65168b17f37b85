#include "pilot/sight.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/canvas/text.hpp"
#include "engine/input/input.hpp"
#include "engine/widgets/widget.hpp"

namespace wk::pilot {
namespace {

constexpr float kFaintestAlpha = 0.02f;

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
    std::ranges::replace(text, '\n', ' ');
    return text;
}

const Text* ShownText(const Node& node) {
    const Text* text = node.Get<Text>();
    return text && text->IsEnabled() && !text->GetText().empty() ? text : nullptr;
}

bool IsMatch(const Node& node, const Target& target) {
    if (!target.isText) return target.name.ends_with(node.Name()) && ('/' + node.Path()).ends_with('/' + target.name);
    const Text* text = ShownText(node);
    return text && OnOneLine(text->PlainText()) == OnOneLine(target.name);
}

bool IsControl(const Node& node) { return Input::IsPressable(node) || node.Get<Widget>(); }

const Node* NearestControl(const Node* node) {
    while (node && !IsControl(*node)) node = node->Parent();
    return node;
}

}  // namespace

Sight::Sight() {
    std::size_t depth = 0;
    for (const VisibleItem& item : ListVisible()) {
        if (!Counts(item)) continue;
        ++depth;
        for (Node* node = &item.component->node(); node; node = node->Parent()) Note(*node, item, depth);
    }
}

void Sight::Note(Node& node, const VisibleItem& item, std::size_t depth) {
    const auto [entry, isNew] = indexOf_.try_emplace(&node, seen_.size());
    if (isNew) seen_.push_back({&node, item.screenRect});
    Seen& seen = seen_[entry->second];
    const bool isOwn = &item.component->node() == &node;
    if (isOwn && !seen.hasOwnItem) seen.rect = item.screenRect;
    if (isOwn || !seen.hasOwnItem) seen.rect = Union(seen.rect, item.screenRect);
    seen.hasOwnItem |= isOwn;
    seen.depth = depth;
}

const Sight::Seen* Sight::Find(const Node* node) const {
    const auto entry = indexOf_.find(node);
    return entry == indexOf_.end() ? nullptr : &seen_[entry->second];
}

std::vector<const Sight::Seen*> Sight::Matches(const Target& target) const {
    std::vector<const Seen*> matches;
    for (const Seen& seen : seen_)
        if ((seen.hasOwnItem || !target.isText) && IsMatch(*seen.node, target)) matches.push_back(&seen);
    std::ranges::sort(matches, std::greater{}, &Seen::depth);
    return matches;
}

bool Sight::Reaches(Vec2 point, const Seen& seen) const {
    const Node* taker = Input::TapTargetAt(point);
    if (taker && (taker->IsWithin(*seen.node) || taker == NearestControl(seen.node))) return true;
    if (IsControl(*seen.node)) return false;
    // A mere picture or caption lets the tap through to whatever lies behind it.
    const Node* top = PickTop(Screen::ToWorld(point));
    const Seen* cover = Find(top);
    return !top || (cover && (cover->depth < seen.depth || seen.node->IsWithin(*top)));
}

std::optional<Vec2> Sight::PointOn(const Seen& seen) const {
    for (const Vec2 fraction : kAimPoints)
        if (Reaches(seen.rect.At(fraction), seen)) return seen.rect.At(fraction);
    return std::nullopt;
}

std::optional<Vec2> Sight::Aim(const Target& target, std::string& whyNot) const {
    const auto matches = Matches(target);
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

// A hit test walks the whole scene, so whatever lies under a known cover is spared one.
std::vector<Sight::Control> Sight::DrawPressables(Rng& rng, std::size_t count) const {
    std::vector<const Seen*> candidates;
    for (const Seen& seen : seen_)
        if (Input::IsPressable(*seen.node)) candidates.push_back(&seen);

    std::vector<Control> controls;
    while (!candidates.empty() && controls.size() < count) {
        std::swap(candidates[rng.Range(0, static_cast<int>(candidates.size()))], candidates.back());
        const Seen& seen = *candidates.back();
        candidates.pop_back();
        if (const auto point = PointOn(seen)) {
            controls.push_back({seen.node, *point});
        } else if (const Seen* cover = Find(PickTop(Screen::ToWorld(seen.rect.Centre())))) {
            std::erase_if(candidates, [cover](const Seen* other) {
                return other->depth < cover->depth && !other->node->IsWithin(*cover->node) &&
                       cover->rect.Contains(other->rect.At({0.25f, 0.25f})) &&
                       cover->rect.Contains(other->rect.At({0.75f, 0.75f}));
            });
        }
    }
    return controls;
}

std::string Sight::Tree() const {
    std::string lines;
    for (const Seen& seen : seen_) {
        const Text* text = seen.hasOwnItem ? ShownText(*seen.node) : nullptr;
        const bool isControl = IsControl(*seen.node);
        if (!text && !isControl) continue;
        const auto [min, max] = seen.rect;
        lines += fmt::format("{:5} {} [{:.0f} {:.0f} {:.0f} {:.0f}]", isControl ? "press" : "text", seen.node->Path(),
                             min.x, min.y, max.x, max.y);
        if (text) lines += ' ' + Json(OnOneLine(text->PlainText())).Dump();
        if (text && text->Overflows()) lines += " OVERFLOWS";
        if (isControl && !Input::IsPressable(*seen.node)) lines += " (disabled)";
        if (isControl && !PointOn(seen)) lines += " (covered)";
        lines += '\n';
    }
    return lines;
}

}  // namespace wk::pilot
