#include "services/database/snapshot.hpp"

#include <fmt/format.h>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace wk {
namespace {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

template <class T>
std::optional<T> ParseNumber(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    std::string_view digits = Trimmed(*text);
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

bool EqualsIgnoringCase(std::string_view text, std::string_view lowerCase) {
    return std::ranges::equal(text, lowerCase, {}, [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
}

}  // namespace

Snapshot::Snapshot(std::shared_ptr<const nlohmann::json> node, std::string key)
    : node_(node && !node->is_null() ? std::move(node) : nullptr), key_(std::move(key)) {}

std::optional<Snapshot> Snapshot::Parse(std::string_view json, std::string key) {
    auto document = std::make_shared<const nlohmann::json>(nlohmann::json::parse(json, nullptr, false));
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
        if (index < node_->size() && std::to_string(index) == key) child = &(*node_)[index];
    }
    return Snapshot({node_, child}, std::string(key));
}

Snapshot Snapshot::Child(std::string_view path) const {
    const auto slash = path.find('/');
    if (slash == std::string_view::npos) return DirectChild(path);
    return DirectChild(path.substr(0, slash)).Child(path.substr(slash + 1));
}

Snapshot Snapshot::Child(int index) const { return DirectChild(std::to_string(index)); }

int Snapshot::ChildrenCount() const {
    if (!node_ || !node_->is_structured()) return 0;
    return static_cast<int>(std::count_if(node_->begin(), node_->end(), [](auto& child) { return !child.is_null(); }));
}

std::vector<Snapshot> Snapshot::Children() const {
    std::vector<Snapshot> children;
    if (!node_ || !node_->is_structured()) return children;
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

std::optional<int> Snapshot::Int() const { return ParseNumber<int>(Text()); }

std::optional<float> Snapshot::Float() const {
    const auto value = ParseNumber<float>(Text());
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<bool> Snapshot::Bool() const {
    const std::string text = Text().value_or("");
    if (EqualsIgnoringCase(Trimmed(text), "true")) return true;
    if (EqualsIgnoringCase(Trimmed(text), "false")) return false;
    return std::nullopt;
}

std::string Snapshot::Json() const { return node_ ? node_->dump() : "null"; }

}  // namespace wk
