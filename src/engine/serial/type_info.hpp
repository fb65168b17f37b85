// A described type as plain constant data, so that each file format is written once and without templates.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <span>
#include <string>

#include "engine/serial/describe.hpp"

namespace wk {

// The kind decides which of the members below are set; the rest keep their empty defaults, so
// callers must look at the kind before calling a function pointer. Objects are passed as void*,
// and each accessor casts back to the one type it was made for.
struct TypeInfo {
    // Array is a std::array, List anything that can be resized, Shared a std::shared_ptr to a record.
    enum class Kind { Bool, Int, Float, String, Enum, Record, Array, List, Shared };

    struct Field {
        std::string_view name;
        const TypeInfo* type;
        void* (*of)(void* record);
    };

    struct Enumerator {
        std::string_view name;
        int value;
    };

    Kind kind;
    std::string_view name = {};                    // Record
    std::span<const Enumerator> enumerators = {};  // Enum
    std::span<const Field> fields = {};            // Record
    bool (*afterRead)(void* record) = nullptr;     // Record, optional

    const TypeInfo* element = nullptr;                       // Array, List, Shared
    std::size_t (*size)(const void* sequence) = nullptr;     // Array, List
    void* (*at)(void* sequence, std::size_t i) = nullptr;    // Array, List
    void (*resize)(void* list, std::size_t size) = nullptr;  // List
    std::size_t length = 0;                                  // Array

    void* (*target)(const void* pointer) = nullptr;             // Shared; null when it is empty
    void* (*create)(void* pointer) = nullptr;                   // Shared; returns the new target
    void (*share)(void* pointer, const void* other) = nullptr;  // Shared

    // Enumerations index arrays all over the game, so files may hold only the values that have a name.
    bool HoldsEnumerator(const void* value) const {
        // Copied as an int, since the enumeration's real type is unknown here; Describe admits
        // only enumerations of that size.
        int number = 0;
        std::memcpy(&number, value, sizeof number);
        return std::ranges::find(enumerators, number, &Enumerator::value) != enumerators.end();
    }
};

namespace serial_detail {

// Declared ahead because descriptions refer to each other: a record's fields and a sequence's
// elements lead back to kTypeInfo.
template <class T>
consteval TypeInfo Describe();

}  // namespace serial_detail

// One object per type across the whole program, so its address can stand for the type. The reader
// compares such addresses before it lets two pointers share a target.
template <class T>
inline constexpr TypeInfo kTypeInfo = serial_detail::Describe<T>();

namespace serial_detail {

namespace bd = boost::describe;

// The member expression yields a reference, so its qualifiers are stripped to reach the same
// kTypeInfo as the plain type. The lambda captures nothing and thus converts to the function
// pointer in Field.
template <class T, class Member>
inline constexpr TypeInfo::Field kField = {
    Member::name, &kTypeInfo<std::remove_cvref_t<decltype(std::declval<T&>().*Member::pointer)>>,
    [](void* record) -> void* { return &(static_cast<T*>(record)->*Member::pointer); }};

// Pattern matching on the list type unpacks the described members, private and inherited ones
// included. Their order here is the order of the values in a file, so reordering a record's
// members changes its format.
template <class T>
inline constexpr auto kFields = []<template <class...> class List, class... Member>(List<Member...>) {
    // The size is spelled out so that a record without fields still gives a valid, empty array.
    return std::array<TypeInfo::Field, sizeof...(Member)>{kField<T, Member>...};
}(bd::describe_members<T, bd::mod_any_access | bd::mod_inherited>{});

// A variable rather than a temporary, because the span in TypeInfo only points at the array.
template <class E>
inline constexpr auto kEnumerators = []<template <class...> class List, class... D>(List<D...>) {
    return std::array{TypeInfo::Enumerator{D::name, static_cast<int>(D::value)}...};
}(bd::describe_enumerators<E>{});

template <class T>
consteval TypeInfo DescribeRecord() {
    TypeInfo info{.kind = TypeInfo::Kind::Record, .name = T::kTypeName, .fields = kFields<T>};
    // A record opts in merely by having a callable AfterRead; its result must convert to bool, and
    // false makes the whole read fail.
    if constexpr (requires(T& record) { record.AfterRead(); }) {
        info.afterRead = [](void* record) -> bool { return static_cast<T*>(record)->AfterRead(); };
    }
    return info;
}

template <class T>
consteval TypeInfo DescribeSequence() {
    TypeInfo info{.kind = TypeInfo::Kind::Array,
                  .element = &kTypeInfo<typename T::value_type>,
                  .size = [](const void* sequence) -> std::size_t { return static_cast<const T*>(sequence)->size(); },
                  .at = [](void* sequence, std::size_t i) -> void* { return &(*static_cast<T*>(sequence))[i]; }};
    // The call is only tested for validity and never run. A std::vector passes and becomes a List,
    // while a std::array fails and takes its length from its type.
    if constexpr (requires(T& list) { list.resize(0); }) {
        info.kind = TypeInfo::Kind::List;
        info.resize = [](void* list, std::size_t size) { static_cast<T*>(list)->resize(size); };
    } else {
        info.length = std::tuple_size_v<T>;
    }
    return info;
}

template <class T>
consteval TypeInfo DescribeShared() {
    using Target = typename T::element_type;
    // Here create replaces whatever the pointer held with a default-made target, and share copies
    // another shared_ptr, so that both own the target. The second argument of share is therefore
    // the address of a pointer, not of the target.
    return {
        .kind = TypeInfo::Kind::Shared,
        .element = &kTypeInfo<Target>,
        .target = [](const void* pointer) -> void* { return static_cast<const T*>(pointer)->get(); },
        .create = [](void* pointer) -> void* { return (*static_cast<T*>(pointer) = std::make_shared<Target>()).get(); },
        .share = [](void* pointer, const void* other) { *static_cast<T*>(pointer) = *static_cast<const T*>(other); }};
}

template <class T>
consteval TypeInfo Describe() {
    using enum TypeInfo::Kind;
    // The order of the tests matters: std::string also has value_type and resize, and would pass
    // for a List further down. Matches are exact, so a double or an unsigned reaches the last
    // branch and fails to compile.
    if constexpr (std::is_same_v<T, bool>) {
        return {Bool};
    } else if constexpr (std::is_same_v<T, int>) {
        return {Int};
    } else if constexpr (std::is_same_v<T, float>) {
        return {Float};
    } else if constexpr (std::is_same_v<T, std::string>) {
        return {String};
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(NamedEnum<T> && sizeof(T) == sizeof(int), "a stored enumeration needs WK_ENUM or WK_ENUM_NAMES");
        return {.kind = Enum, .enumerators = kEnumerators<T>};
    } else if constexpr (requires { T::kTypeName; }) {
        return DescribeRecord<T>();
    } else if constexpr (requires { typename T::element_type; }) {
        return DescribeShared<T>();
    } else {
        static_assert(requires { typename T::value_type; }, "a stored class needs WK_FIELDS");
        return DescribeSequence<T>();
    }
}

}  // namespace serial_detail
}  // namespace wk
