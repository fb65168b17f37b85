/*
 * Carries out a rig's statements one after another and builds a Figure from the result. Run looks
 * up the verb and hands the statement to a method that changes bones, draw order, parts or
 * animation drafts, so a later statement can override an earlier one. Tracks go to the drafts that
 * the latest 'anim' opened. Finish then turns rest positions into rig units, numbers the parts in
 * use and makes curves of the drafts, in that order.
 */
#include "bake/rig/figure.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "bake/rig/keys.hpp"
#include "bake/rig/steps.hpp"
#include "bake/support.hpp"

namespace wk::bake {
namespace {

constexpr std::string_view kNothing = "-";
constexpr std::string_view kAnything = "*";

// An animation stays as statements until the end, because its keys count from a rest pose that variants still change.
struct Draft {
    std::string name;
    float seconds = 0;
    bool loops = true;
    std::map<std::pair<int, std::string>, Statement> tracks;  // by bone and verb
};

// One number serves both axes: "2" gives {2, 2} and "2,0.5" gives {2, 0.5}.
Vec2 ReadScale(const Statement& s, const std::string& text) {
    const auto numbers = s.Numbers(text, text.find(',') == std::string::npos ? 1 : 2);
    return {numbers.front(), numbers.back()};
}

// Sources are written as SVG is, y down and clockwise; a rig is y up and counter-clockwise.
class Builder {
public:
    void Run(const Statement& s);
    Figure Finish();

private:
    void SetSize(const Statement& s) { figure_.size = s.Number(s.Word(0)); }
    void SetOutline(const Statement& s) { figure_.outline = s.Number(s.Word(0)); }
    void SetBox(const Statement& s) { figure_.box = ReadBox(s, s.Word(0)); }
    // The whole statement is kept under each role it names, so that the colour can be read later
    // and an error still points to its source. A later 'paint' replaces just the roles it
    // mentions.
    void SetPaint(const Statement& s) {
        for (const auto& [role, value] : s.options) figure_.paints[role] = s;
    }
    void AddExport(const Statement& s) { figure_.exports.push_back(s); }
    void AddBone(const Statement& s);
    void SetRest(const Statement& s);
    void SetOrder(const Statement& s);
    void SetPart(const Statement& s);
    void OpenAnimations(const Statement& s);
    void AddTrack(const Statement& s);
    void DropTracks(const Statement& s);

    int Bone(const Statement& s, std::string_view name) const;
    std::vector<int> Bones(const Statement& s, std::span<const std::string> names) const;
    std::span<const std::size_t> OpenDrafts(const Statement& s) const;
    int PartIndex(int bone, const std::string& state);
    // With a size of 0.5, (10, 20) becomes (5, -10). The size has to be final when this is called,
    // which is why positions wait for Finish.
    Vec2 ToRigUnits(Vec2 svg) const { return Vec2{svg.x, -svg.y} * figure_.size; }
    std::vector<RigTrack> Curves(int bone, const Statement& s, bool loops);
    RigAnimation Animate(const Draft& draft);

    Figure figure_;
    Rig& rig_ = figure_.rig;
    // Holds what the statements ask for, used or not; PartIndex copies an entry to figure_.parts
    // when something first shows it.
    std::map<std::pair<int, std::string>, PartSource> parts_;  // by bone and state
    std::vector<Draft> drafts_;
    // Positions in drafts_ rather than pointers, because drafts_ may reallocate as it grows.
    std::vector<std::size_t> open_;
};

void Builder::Run(const Statement& s) {
    struct Verb {
        std::string_view names;
        std::string_view options;
        void (Builder::*run)(const Statement&);
    };
    // Words in one `names` string share a method, which tells them apart by s.verb where it
    // matters. The options are checked against this table before the method runs, so the methods
    // can ignore names they don't know.
    static constexpr Verb kVerbs[] = {
        {"size", "", &Builder::SetSize},
        {"outline", "", &Builder::SetOutline},
        {"box", "", &Builder::SetBox},
        {"paint", kAnything, &Builder::SetPaint},
        {"bone", "at rotate scale opacity", &Builder::AddBone},
        {"rest", "at rotate scale opacity", &Builder::SetRest},
        {"over under", "", &Builder::SetOrder},
        {"part", "state box", &Builder::SetPart},
        {"anim", "from", &Builder::OpenAnimations},
        {"rotate aim move step scale opacity show", "late times", &Builder::AddTrack},
        {"still", "", &Builder::DropTracks},
        {"export", "atlas view", &Builder::AddExport},
        {"sheet portrait", "atlas box scale facing", &Builder::AddExport},
    };
    const auto lists = [](std::string_view list, const std::string& word) {
        return std::ranges::count(Split(list), word) > 0;
    };
    const Verb* verb = std::ranges::find_if(kVerbs, [&](const Verb& v) { return lists(v.names, s.verb); });
    if (verb == std::end(kVerbs)) s.Fail(fmt::format("there is no statement '{}'", s.verb));
    for (const auto& [option, value] : s.options)
        if (verb->options != kAnything && !lists(verb->options, option))
            s.Fail(fmt::format("'{}' has no option '{}'", s.verb, option));
    (this->*verb->run)(s);
}

void Builder::AddBone(const Statement& s) {
    if (rig_.FindBone(s.Word(0))) s.Fail(fmt::format("there is a bone '{}' already", s.Word(0)));
    // The first bone becomes the root at index 0, with no parent; Animate relies on that index.
    const int parent = rig_.bones.empty() ? -1 : Bone(s, s.Word(1));
    auto& order = rig_.drawOrder;
    // A bone is drawn directly over its parent and so beneath siblings added before it: bones 1
    // and 2, both on 0, give the order 0, 2, 1.
    order.insert(parent < 0 ? order.end() : std::ranges::find(order, parent) + 1, static_cast<int>(rig_.bones.size()));
    rig_.bones.push_back({s.Word(0), parent, {}});
    // SetRest finds the bone by name, so it must be in the rig by now.
    SetRest(s);
}

void Builder::SetRest(const Statement& s) {
    for (const int bone : Bones(s, s.Names(0))) {
        BonePose& rest = rig_.bones[bone].rest;
        // Channels without an option keep their value, so a variant can change one and inherit the
        // others. Rotation is negated at once, but a position stays in SVG units until Finish.
        for (const auto& [option, text] : s.options) {
            if (option == "rotate") rest[Channel::Rotation] = -s.Number(text);
            if (option == "opacity") rest[Channel::Opacity] = s.Number(text);
            if (option == "at") rest[Channel::X] = s.Numbers(text, 2)[0], rest[Channel::Y] = s.Numbers(text, 2)[1];
            if (option == "scale")
                rest[Channel::ScaleX] = ReadScale(s, text).x, rest[Channel::ScaleY] = ReadScale(s, text).y;
        }
    }
}

void Builder::SetOrder(const Statement& s) {
    const int anchor = Bone(s, s.Word(0));
    const std::vector<int> moved = Bones(s, s.WordsFrom(1));
    auto& order = rig_.drawOrder;
    // The draw order holds each bone once, so erasing nothing means that the bone was already
    // taken out by this statement. Refusing the anchor keeps it there to be found below.
    for (const int bone : moved)
        if (bone == anchor || std::erase(order, bone) == 0) s.Fail("a bone is named twice");
    // The anchor is looked up again because erasing shifts it. From 0 1 2 3, moving 3 and 0 over 1
    // gives 1 3 0 2, and under 1 gives 3 0 1 2.
    order.insert(std::ranges::find(order, anchor) + (s.verb == "over" ? 1 : 0), moved.begin(), moved.end());
}

void Builder::SetPart(const Statement& s) {
    for (const int bone : Bones(s, s.Names(0))) {
        const std::string state = s.Option("state");
        // With "+" the layers go on top of those that this bone and state already have; without it
        // they replace them.
        const bool adds = s.Word(1) == "+";
        // The states that a base drew for its own part would not fit a new one.
        if (state.empty() && !adds) std::erase_if(parts_, [&](const auto& part) { return part.first.first == bone; });
        PartSource& part = parts_[{bone, state}];
        if (!adds) part.layers.clear();
        part.origin = s;
        // Dropping "-" leaves a part without layers, which PartIndex treats as nothing to draw.
        // For a named state this hides the bone, where a missing entry would fall back to its
        // usual part.
        std::ranges::remove_copy(s.WordsFrom(adds ? 2 : 1), std::back_inserter(part.layers), kNothing);
    }
}

void Builder::OpenAnimations(const Statement& s) {
    open_.clear();
    for (const std::string& name : s.Names(0)) {
        const auto index = std::ranges::find(drafts_, name, &Draft::name) - drafts_.begin();
        if (index == std::ssize(drafts_)) drafts_.emplace_back();
        Draft& draft = drafts_[index];
        // "from=-" starts afresh and "from=name" copies that draft, tracks included. Without
        // either, an existing draft keeps its tracks, length and looping, to be changed in place.
        if (const std::string from = s.Option("from"); from == kNothing) {
            draft = {};
        } else if (!from.empty()) {
            const auto original = std::ranges::find(drafts_, from, &Draft::name);
            if (original == drafts_.end()) s.Fail(fmt::format("there is no animation '{}'", from));
            draft = *original;
        }
        // Set after the copy above, which brings the other draft's name along.
        draft.name = name;
        for (const std::string& word : s.WordsFrom(0).subspan(1)) {
            if (word == "once")
                draft.loops = false;
            else
                draft.seconds = s.Number(word);
        }
        // Written as a negation so that NaN is refused too. The length may be left out if the
        // draft already has one.
        if (!(draft.seconds > 0)) s.Fail(fmt::format("'{}' needs a length in seconds", name));
        open_.push_back(index);
    }
}

void Builder::AddTrack(const Statement& s) {
    // A map slot per bone and verb means that a new track replaces an inherited one. 'aim' shares
    // the slot of 'rotate', since both drive the rotation and only one of them can apply.
    for (const std::size_t draft : OpenDrafts(s))
        for (const int bone : Bones(s, s.Names(0)))
            drafts_[draft].tracks[{bone, s.verb == "aim" ? "rotate" : s.verb}] = s;
}

void Builder::DropTracks(const Statement& s) {
    for (const std::size_t draft : OpenDrafts(s))
        for (const int bone : Bones(s, s.Names(0)))
            std::erase_if(drafts_[draft].tracks, [&](const auto& track) { return track.first.first == bone; });
}

int Builder::Bone(const Statement& s, std::string_view name) const {
    const auto bone = rig_.FindBone(name);
    if (!bone) s.Fail(fmt::format("there is no bone '{}'", name));
    return *bone;
}

std::vector<int> Builder::Bones(const Statement& s, std::span<const std::string> names) const {
    std::vector<int> bones;
    for (const std::string& name : names) bones.push_back(Bone(s, name));
    return bones;
}

std::span<const std::size_t> Builder::OpenDrafts(const Statement& s) const {
    if (open_.empty()) s.Fail(fmt::format("'{}' belongs below an 'anim'", s.verb));
    return open_;
}

// A state that the figure has no drawing for shows the usual part.
int Builder::PartIndex(int bone, const std::string& state) {
    auto part = parts_.find({bone, state});
    if (part == parts_.end()) part = parts_.find({bone, ""});
    if (part == parts_.end() || part->second.layers.empty()) return kNoPart;
    auto& known = figure_.parts;
    // Parts with equal layers share an index, whichever bones show them; the origin of the first
    // one found, with its box, is the one kept.
    const auto index = std::ranges::find(known, part->second.layers, &PartSource::layers) - known.begin();
    if (index == std::ssize(known)) known.push_back(part->second);
    return static_cast<int>(index);
}

std::vector<RigTrack> Builder::Curves(int bone, const Statement& s, bool loops) {
    // 'aim' and 'step' count from a default pose and the others from the bone's rest. For a rest
    // rotation of 10, "rotate" by 30 gives 10 - 30 = -20; a rest scale of 0.5 with a key of 2
    // gives 1. Opacity replaces the rest value instead.
    const BonePose rest = s.verb == "aim" || s.verb == "step" ? BonePose{} : rig_.bones[bone].rest;
    const auto curve = [&](Channel channel, const KeyValue& value) {
        // Part values are indices, so there is nothing meaningful between two of them and they
        // must switch in steps.
        return RigTrack{bone, channel, ReadKeys(s, loops, channel == Channel::Part ? "step" : "smooth", value)};
    };
    const auto offset = [&](const std::string& text) {
        const auto numbers = s.Numbers(text, 2);
        return ToRigUnits({numbers[0], numbers[1]});
    };
    using enum Channel;
    // Both channels read the same words, so their keys agree in time. Animate depends on X coming
    // before Y.
    if (s.verb == "move" || s.verb == "step")
        return {curve(X, [&](auto& text) { return rest[X] + offset(text).x; }),
                curve(Y, [&](auto& text) { return rest[Y] + offset(text).y; })};
    if (s.verb == "scale")
        return {curve(ScaleX, [&](auto& text) { return rest[ScaleX] * ReadScale(s, text).x; }),
                curve(ScaleY, [&](auto& text) { return rest[ScaleY] * ReadScale(s, text).y; })};
    if (s.verb == "opacity") return {curve(Opacity, [&](auto& text) { return s.Number(text); })};
    if (s.verb == "show") return {curve(Part, [&](auto& state) { return ToFloat(PartIndex(bone, state)); })};
    return {curve(Rotation, [&](auto& text) { return rest[Rotation] - s.Number(text); })};
}

RigAnimation Builder::Animate(const Draft& draft) {
    RigAnimation animation{draft.name, draft.seconds, {}};
    std::vector<FootPath> paths;
    for (const auto& [target, s] : draft.tracks) {
        const int bone = target.first;
        const std::vector<RigTrack> curves = Curves(bone, s, draft.loops);
        // Foot paths wait until the other tracks are in, because FollowFootPath is handed the
        // animation as it stands.
        if (s.verb != "step") {
            std::ranges::copy(curves, std::back_inserter(animation.tracks));
            continue;
        }
        // The foot needs two bones between itself and the root: 0, 1, 2, 3 in a chain allows 3 but
        // not 2. Testing for the root first also keeps its parent of -1 from being used as an
        // index.
        if (bone == 0 || rig_.bones[bone].parent == 0 || rig_.bones[rig_.bones[bone].parent].parent == 0)
            s.Fail("a foot hangs on a shin and a thigh");
        paths.push_back({bone, curves[0], curves[1]});
    }
    for (const FootPath& path : paths) FollowFootPath(rig_, animation, path);
    return animation;
}

Figure Builder::Finish() {
    for (int bone = 0; bone < std::ssize(rig_.bones); ++bone) {
        BonePose& rest = rig_.bones[bone].rest;
        // Has to happen once, and before Animate, whose curves add offsets in rig units to these
        // positions.
        const Vec2 position = ToRigUnits({rest[Channel::X], rest[Channel::Y]});
        rest[Channel::X] = position.x;
        rest[Channel::Y] = position.y;
        rest[Channel::Part] = ToFloat(PartIndex(bone, ""));
    }
    for (const Draft& draft : drafts_) {
        rig_.animations.push_back(Animate(draft));
        if (!draft.loops) figure_.playedOnce.insert(draft.name);
    }
    // Must follow the animations, since a 'show' track can still add parts. The names are filled
    // in by whoever exports the rig.
    rig_.parts.resize(figure_.parts.size());
    // Leaves the builder spent: its figure is gone and rig_ refers into what remains.
    return std::move(figure_);
}

}  // namespace

Figure BuildFigure(std::span<const Statement> statements) {
    Builder builder;
    for (const Statement& statement : statements) builder.Run(statement);
    return builder.Finish();
}

Rect ReadBox(const Statement& statement, std::string_view text) {
    const auto n = statement.Numbers(text, 4);
    // "-10,-20,30,40" runs from (-10, -20) to (20, 20). An empty box is refused because
    // FigurePainter::Paint divides by the width and height.
    const Rect box{{n[0], n[1]}, {n[0] + n[2], n[1] + n[3]}};
    if (box.IsEmpty()) statement.Fail("the box is empty");
    return box;
}

}  // namespace wk::bake
