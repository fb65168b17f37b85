/*
 * Walks a type description recursively and writes a drawn value into each field, list element and
 * shared object. The seed is fixed, so the same type gets the same values on each run.
 */
#include "support/fill_fields.hpp"

#include "engine/core/random.hpp"
#include "engine/math/scalar.hpp"

namespace wk {
namespace {

void Fill(const TypeInfo& type, void* value, Rng& rng) {
    using enum TypeInfo::Kind;
    const int draw = rng.Range(1, 1000);
    // A draw of 7 gives false, the int 28693 or one trailing x, and makes a list at least 3 long.
    switch (type.kind) {
        case Bool: *static_cast<bool*>(value) = draw % 2 == 0; break;
        case Int: *static_cast<int*>(value) = draw * 4099; break;
        case Float: *static_cast<float*>(value) = ToFloat(draw); break;  // also a sound group of a Number
        case String: *static_cast<std::string*>(value) = "Đà \"" + std::string(draw / 4, 'x'); break;
        case Enum: std::memcpy(value, &type.enumerators[draw % type.enumerators.size()].value, sizeof(int)); break;
        case Record:
            for (const auto& field : type.fields) Fill(*field.type, field.of(value), rng);
            if (type.afterRead) type.afterRead(value);  // what a reader would mend cannot come back as it was
            break;
        // Only ever grows the list, then fills it like an array.
        case List: type.resize(value, std::max<std::size_t>(type.size(value), 2 + draw % 2)); [[fallthrough]];
        case Array:
            for (std::size_t i = 0; i < type.size(value); ++i) Fill(*type.element, type.at(value, i), rng);
            break;
        case Shared: Fill(*type.element, type.create(value), rng); break;
    }
}

}  // namespace

void FillFields(const TypeInfo& type, void* value) {
    Rng rng(1);
    Fill(type, value, rng);
}

}  // namespace wk
