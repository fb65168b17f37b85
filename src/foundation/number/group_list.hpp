// The base-1000 groups of a Number. The first eight live in place, so everyday sums never allocate.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace wk {

class GroupList {
public:
    using value_type = float;
    using const_iterator = const float*;

    GroupList() = default;
    // Only copying, never moving: a list that was moved from would be left with a size and no groups.
    GroupList(const GroupList&) = default;
    GroupList& operator=(const GroupList&) = default;

    std::size_t size() const { return size_; }
    float* begin() { return spilled_.empty() ? inPlace_.data() : spilled_.data(); }
    const float* begin() const { return spilled_.empty() ? inPlace_.data() : spilled_.data(); }
    float* end() { return begin() + size_; }
    const float* end() const { return begin() + size_; }
    float& operator[](std::size_t i) { return begin()[i]; }
    float operator[](std::size_t i) const { return begin()[i]; }

    // New groups are 0.
    void resize(std::size_t size) {
        if (size > inPlace_.size() && spilled_.empty()) spilled_.assign(inPlace_.begin(), inPlace_.end());
        if (!spilled_.empty()) spilled_.resize(size);
        if (size > size_) std::fill(begin() + size_, begin() + size, 0.0f);
        size_ = size;
    }

    bool operator==(const GroupList& other) const { return std::ranges::equal(*this, other); }

private:
    std::array<float, 8> inPlace_{};
    std::vector<float> spilled_;
    std::size_t size_ = 1;
};

}  // namespace wk
