// Which layers of colliders meet which, for the whole world, and their names.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace wk {

// Every pair meets until told otherwise. A collider may narrow this further with its own mask; two colliders meet
// only if both the matrix and both masks let them. A scene that changes it calls `Reset` when it ends.
class LayerMatrix {
public:
    static constexpr int kCount = 32;

    void Name(int layer, std::string name);
    // -1 when no layer has that name.
    int Find(std::string_view name) const;
    const std::string& NameOf(int layer) const { return names_.at(static_cast<std::size_t>(layer)); }

    // Both ways at once.
    void Set(int a, int b, bool meets);
    bool Meets(int a, int b) const { return (Row(a) >> b & 1u) != 0; }
    // The layers that `layer` meets, as bits.
    std::uint32_t Row(int layer) const { return rows_[static_cast<std::size_t>(layer)]; }

    void Reset() { *this = {}; }

private:
    std::array<std::uint32_t, kCount> rows_ = [] {
        std::array<std::uint32_t, kCount> all{};
        all.fill(~0u);
        return all;
    }();
    std::array<std::string, kCount> names_;
};

}  // namespace wk
