// Gives every field of a described record a value of its own, and every list some elements.
#pragma once

#include "engine/serial/type_info.hpp"

namespace wk {

void FillFields(const TypeInfo& type, void* value);

template <class T>
T Filled() {
    T record;
    FillFields(kTypeInfo<T>, &record);
    return record;
}

}  // namespace wk
