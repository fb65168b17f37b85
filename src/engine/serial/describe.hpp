// The one field list of a record, and the one name list of an enumeration, that every file format works from.
#pragma once

#include <array>
#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <optional>
#include <string_view>

// Goes in the public part of a class. The fields may be private; their order is their order in a file.
// A record may also have `bool AfterRead()`, which mends what was just read or refuses it.
#define WK_FIELDS(Type, ...)                             \
    static constexpr std::string_view kTypeName = #Type; \
    BOOST_DESCRIBE_CLASS(Type, (), (__VA_ARGS__), (), ())

// The same for a class whose described base's fields come first.
#define WK_DERIVED_FIELDS(Type, Base, ...)               \
    static constexpr std::string_view kTypeName = #Type; \
    BOOST_DESCRIBE_CLASS(Type, (Base), (__VA_ARGS__), (), ())

// Defines an enumeration whose values count up from 0.
#define WK_ENUM(Type, ...)           \
    enum class Type { __VA_ARGS__ }; \
    WK_ENUM_NAMES(Type, __VA_ARGS__)

// Names the values of an enumeration that is defined by hand, just above.
#define WK_ENUM_NAMES(Type, ...) BOOST_DESCRIBE_ENUM(Type, __VA_ARGS__)

namespace wk {

template <class E>
concept NamedEnum = boost::describe::has_describe_enumerators<E>::value;

template <NamedEnum E>
inline constexpr int kEnumCount = boost::mp11::mp_size<boost::describe::describe_enumerators<E>>::value;

template <NamedEnum E>
inline constexpr auto kEnumValues = []<template <class...> class List, class... D>(List<D...>) {
    return std::array<E, sizeof...(D)>{D::value...};
}(boost::describe::describe_enumerators<E>{});

// The value as a number, for indexing and for text keys.
template <class E>
    requires std::is_enum_v<E>
constexpr int Index(E value) {
    return static_cast<int>(value);
}

// Empty for a value that has no name.
template <NamedEnum E>
std::string_view EnumName(E value) {
    return boost::describe::enum_to_string(value, "");
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    for (E value : kEnumValues<E>) {
        if (EnumName(value) == name) return value;
    }
    return std::nullopt;
}

}  // namespace wk
