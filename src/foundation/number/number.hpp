// A whole number of any size that is never negative: every amount of money, price and experience.
#pragma once

#include <compare>
#include <span>
#include <string>
#include <utility>

#include "engine/serial/describe.hpp"
#include "foundation/number/group_list.hpp"

namespace wk {

struct ShortCutNumber;

// The groups are float32, and the economy is tuned to their rounding: 999,999,999 x 1.1 is 1,100,000,023.
class Number {
public:
    Number() = default;
    Number(int valueUint);                         // by way of a float, so exact only up to 16,777,216
    explicit Number(std::span<const int> groups);  // lowest first
    Number(int powerOf, float coeff);              // coeff x 1000^powerOf, to three decimals of coeff
    explicit Number(const ShortCutNumber& shortCut);

    void AddNumberSelf(int numberDec);
    void AddNumberSelf(const Number& number);
    void SubtractSelf(const Number& number);  // stops at zero
    void MultiplySelf(float time);            // a factor that is not positive and finite gives zero
    void DivideSelf(float time);              // likewise
    void Reset();

    [[nodiscard]] Number AddNumber(int numberDec) const;
    [[nodiscard]] Number AddNumber(const Number& number) const;
    [[nodiscard]] Number Subtract(const Number& number) const;
    [[nodiscard]] Number Multiply(float time) const;
    [[nodiscard]] Number Divide(float time) const;

    // Positive when this is the greater, negative when it is the smaller.
    float Compare(const Number& number) const;
    std::partial_ordering operator<=>(const Number& number) const { return Compare(number) <=> 0.0f; }
    bool operator==(const Number&) const = default;

    int IntValue() const;                             // rounded to a float, and at most the largest int
    bool IsOverLoad() const;                          // a billion or more
    float PercentOf(const Number& numbSample) const;  // at most 100

    std::string DisplayNumber() const;                   // "12.5K"
    std::string FullInforNumber(bool ignoreZero) const;  // "12K 500 "
    static std::string_view Parameter(int coefficient);  // the suffix of a group
    std::pair<int, float> MakeShort() const;             // the arguments of Number(powerOf, coeff)
    const GroupList& Groups() const { return listData; }

    WK_FIELDS(Number, listData)
    bool AfterRead();

private:
    static float ComparePercent(Number comparer, Number sample);

    void Convert();
    void ConvertToPositive();
    void ConvertToUint();
    void ConvertToNumberStandard();
    void ClearListDataElement();
    void CheckLength(std::size_t index);
    std::size_t Top() const { return listData.size() - 1; }

    GroupList listData;
};

// How the game tables write a large constant: coeff x 1000^powerOf.
struct ShortCutNumber {
    int powerOf = 0;
    float coeff = 0;

    int IntValue() const;
    Number NumberValue() const { return Number(*this); }

    WK_FIELDS(ShortCutNumber, powerOf, coeff)
};

}  // namespace wk
