/*
 * Gives read-only views into a parsed JSON document, and checks JSON text without building a tree.
 * Every snapshot made from a document shares ownership of it, so a child stays valid after its
 * parent is gone. Absent nodes and JSON null are both an empty snapshot, from which further
 * lookups and reads simply come back empty. Numbers and flags are read by way of Text.
 */
#include "services/database/snapshot.hpp"

#include <fmt/format.h>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/serial/json.hpp"

namespace wk {
namespace {

Json TextValue(const std::optional<std::string>& text) { return text ? Json(*text) : Json(); }

constexpr int kDeepestJson = 512;

// Reads one value from the front of `text`, and says whether it is well formed.
class JsonChecker {
public:
    explicit JsonChecker(std::string_view text) : text_(text) {}

    bool IsWhole() {
        // One value with only space after it: "1 2" fails because the end is not reached.
        if (!Value(0)) return false;
        SkipSpace();
        return at_ == text_.size();
    }

private:
    bool Value(int depth) {
        SkipSpace();
        // The outermost value has depth 0, so depth 512 still passes and 513 fails. This bounds
        // the recursion, and with it the stack, for hostile nesting such as a long run of "[".
        if (at_ == text_.size() || depth > kDeepestJson) return false;
        switch (text_[at_]) {
            case '{': return Container(depth, '}', true);
            case '[': return Container(depth, ']', false);
            case '"': return String();
            case 't': return Word("true");
            case 'f': return Word("false");
            case 'n': return Word("null");
            default: return Number();
        }
    }

    bool Container(int depth, char close, bool isObject) {
        ++at_;
        SkipSpace();
        if (Take(close)) return true;
        // A comma demands another entry, so "[1,]" fails: the value after the comma starts with
        // "]", which is no number.
        do {
            if (isObject) {
                SkipSpace();
                if (at_ == text_.size() || text_[at_] != '"' || !String()) return false;
                SkipSpace();
                if (!Take(':')) return false;
            }
            if (!Value(depth + 1)) return false;
            SkipSpace();
        } while (Take(','));
        return Take(close);
    }

    // Starts on the opening quote and, on success, ends just past the closing one.
    bool String() {
        for (++at_; at_ < text_.size(); ++at_) {
            // Unsigned, or the bytes of non-ASCII text could be negative and fail the control
            // character test below.
            const auto c = static_cast<unsigned char>(text_[at_]);
            if (c == '"') return ++at_, true;
            if (c < 0x20) return false;
            if (c != '\\') continue;
            if (++at_ == text_.size()) return false;
            const char escaped = text_[at_];
            if (escaped == 'u') {
                for (int digit = 0; digit < 4; ++digit)
                    if (++at_ == text_.size() || !std::isxdigit(static_cast<unsigned char>(text_[at_]))) return false;
            } else if (std::string_view("\"\\/bfnrt").find(escaped) == std::string_view::npos) {
                return false;
            }
        }
        return false;
    }

    bool Number() {
        Take('-');
        // A leading 0 stands alone. "012" is read as 0, and the "12" left over makes the caller
        // fail.
        if (!Take('0') && !Digits()) return false;
        if (Take('.') && !Digits()) return false;
        if (Take('e') || Take('E')) {
            if (!Take('+')) Take('-');
            if (!Digits()) return false;
        }
        return true;
    }

    bool Digits() {
        const std::size_t start = at_;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
        return at_ > start;
    }

    bool Word(std::string_view word) {
        if (!text_.substr(at_).starts_with(word)) return false;
        at_ += word.size();
        return true;
    }

    bool Take(char c) {
        if (at_ == text_.size() || text_[at_] != c) return false;
        ++at_;
        return true;
    }

    void SkipSpace() {
        while (at_ < text_.size() && std::string_view(" \t\n\r").find(text_[at_]) != std::string_view::npos) ++at_;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace

bool IsJson(std::string_view text) { return JsonChecker(text).IsWhole(); }

// A JSON null is stored as no node, so the other methods need to test only the pointer.
Snapshot::Snapshot(std::shared_ptr<const nlohmann::json> node, std::string key)
    : node_(node && !node->is_null() ? std::move(node) : nullptr), key_(std::move(key)) {}

std::optional<Snapshot> Snapshot::Parse(std::string_view json, std::string key) {
    auto document = std::make_shared<const nlohmann::json>(nlohmann::json::parse(json, nullptr, false));
    // With exceptions turned off, the parser marks malformed text as discarded. The text "null" is
    // well formed and gives an empty snapshot, not nullopt.
    if (document->is_discarded()) return std::nullopt;
    return Snapshot(std::move(document), std::move(key));
}

Snapshot Snapshot::DirectChild(std::string_view key) const {
    const nlohmann::json* child = nullptr;
    if (node_ && node_->is_object()) {
        if (const auto found = node_->find(key); found != node_->end()) child = &*found;
    } else if (node_ && node_->is_array()) {
        std::size_t index = 0;
        std::from_chars(key.data(), key.data() + key.size(), index);
        // Turning the index back into text rejects keys that are not plain indexes: "01" reads as
        // 1 but is not "1", and "abc" leaves 0, which is not "abc".
        if (index < node_->size() && std::to_string(index) == key) child = &(*node_)[index];
    }
    // Points at the child but shares ownership of the whole document. An absent child still keeps
    // the key it was asked for.
    return Snapshot({node_, child}, std::string(key));
}

Snapshot Snapshot::Child(std::string_view path) const {
    const auto slash = path.find('/');
    if (slash == std::string_view::npos) return DirectChild(path);
    // "a/b/c" looks up "a" and then asks that child for "b/c". A missing step gives an empty
    // snapshot, and the rest of the path stays empty.
    return DirectChild(path.substr(0, slash)).Child(path.substr(slash + 1));
}

Snapshot Snapshot::Child(int index) const { return DirectChild(std::to_string(index)); }

int Snapshot::ChildrenCount() const {
    if (!node_ || !node_->is_structured()) return 0;
    // Nulls don't count, just as Children leaves them out. [null, "a"] has a count of 1 though its
    // child is at index 1, so the count is no upper bound for indexes.
    return static_cast<int>(std::count_if(node_->begin(), node_->end(), [](auto& child) { return !child.is_null(); }));
}

std::vector<Snapshot> Snapshot::Children() const {
    std::vector<Snapshot> children;
    if (!node_ || !node_->is_structured()) return children;
    // For an array the key is the original position as text, so skipped nulls don't shift the keys
    // of later entries.
    for (const auto& item : node_->items())
        if (!item.value().is_null()) children.push_back(Snapshot({node_, &item.value()}, item.key()));
    return children;
}

std::optional<std::string> Snapshot::Text() const {
    if (!node_ || node_->is_structured()) return std::nullopt;
    if (node_->is_string()) return node_->get<std::string>();
    if (node_->is_boolean()) return node_->get<bool>() ? "True" : "False";
    // Drops the ".0" of a whole number, so that it also reads as an integer.
    if (node_->is_number_float()) return fmt::format("{}", node_->get<double>());
    return node_->dump();
}

// Reading through the text makes the number 12 and the string "12" give the same result; Float and
// Bool work in the same way.
std::optional<int> Snapshot::Int() const { return TextValue(Text()).AsInt(); }

std::optional<float> Snapshot::Float() const { return TextValue(Text()).AsFloat(); }

std::optional<bool> Snapshot::Bool() const { return TextValue(Text()).AsBool(); }

// An absent node gives "null", so the result is always JSON that Parse can read back.
std::string Snapshot::Json() const { return node_ ? node_->dump() : "null"; }

}  // namespace wk
