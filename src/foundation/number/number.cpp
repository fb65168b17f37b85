/*
 * Does arithmetic on non-negative amounts held as base-1000 groups, lowest first, so 1,234,567 is
 * 567, 234, 1. Operations work group by group and may leave groups negative, fractional or too
 * large. `Convert` then restores the standard form: whole groups from 0 to 999 with no zero group
 * on top. Comparison, display and the int conversion rely on that form. The methods without `Self`
 * in their name change a copy.
 */
#include "foundation/number/number.hpp"

#include <fmt/format.h>

#include <cmath>

#include "engine/math/scalar.hpp"

namespace wk {
namespace {

constexpr float kBase = 1000;
constexpr float kFullPercent = 100;
// Group 3 counts billions. Below it the value is at most 999,999,999, which fits an int.
constexpr std::size_t kOverLoadGroup = 3;
constexpr int kPercentSteps = 10;
constexpr int kDecimalShownBelow = 99;
// Far beyond the last suffix. It only keeps a mistyped table from asking for gigabytes.
constexpr int kMaxPower = 1000;
// 999 times this still fits a float. A larger factor is applied in two steps.
constexpr float kLargestFactor = 1e30f;
constexpr float kLargeFactorStep = 1e9f;

constexpr std::array<std::string_view, 22> kSuffixes = {"",   "K",  "M",  "B",  "T",  "AA", "AB", "AC",
                                                        "AD", "AE", "AF", "AG", "AH", "AI", "AJ", "AK",
                                                        "AL", "AM", "AN", "AO", "AP", "AQ"};

bool IsUsableFactor(float factor) { return factor > 0 && std::isfinite(factor); }

float PowerOfBase(int power) { return static_cast<float>(std::pow(1000.0, power)); }

}  // namespace

Number::Number(int valueUint) {
    listData[0] = ToFloat(std::max(valueUint, 0));
    ConvertToNumberStandard();
}

// Negative groups count as 0. An empty span leaves no group at all, so `CheckLength` puts one back
// before `Convert`.
Number::Number(std::span<const int> groups) {
    listData.resize(groups.size());
    std::ranges::transform(groups, listData.begin(), [](int group) { return ToFloat(std::max(group, 0)); });
    CheckLength(0);
    Convert();
}

// Splits the coefficient over two groups: power 2 with 1.5 stores 1 in group 2 and 500 in group 1,
// which is 1.5M. A negative power or an unusable coefficient leaves the number at 0.
Number::Number(int powerOf, float coeff) {
    if (powerOf < 0 || !IsUsableFactor(coeff)) return;
    CheckLength(std::min(powerOf, kMaxPower));
    const float whole = std::trunc(coeff);
    listData[Top()] = whole;
    if (powerOf > 0) listData[Top() - 1] = std::trunc((coeff - whole) * kBase);
    Convert();
}

Number::Number(const ShortCutNumber& shortCut) : Number(shortCut.powerOf, shortCut.coeff) {}

bool Number::AfterRead() {
    // Rejects a NaN too, since it fails both comparisons.
    if (!std::ranges::all_of(listData, [](float group) { return group >= 0 && group <= kLargestFactor; })) return false;
    CheckLength(0);
    Convert();
    return true;
}

void Number::AddNumberSelf(int numberDec) {
    // Negated in 64 bits because the lowest int has no positive counterpart in 32.
    if (numberDec < 0) return SubtractSelf(SaturateToInt(-std::int64_t{numberDec}));
    listData[0] += ToFloat(numberDec);
    Convert();
}

void Number::AddNumberSelf(const Number& number) {
    // Makes room first, as the other number may have more groups than this one.
    CheckLength(number.Top());
    for (std::size_t i = 0; i <= number.Top(); ++i) listData[i] += number.listData[i];
    Convert();
}

void Number::SubtractSelf(const Number& number) {
    // Results stop at 0. Past this line the other number is smaller, so it has no more groups than
    // this one and the loop stays within the list.
    if (Compare(number) <= 0) return Reset();
    for (std::size_t i = 0; i <= number.Top(); ++i) listData[i] -= number.listData[i];
    Convert();
}

void Number::MultiplySelf(float time) {
    if (!IsUsableFactor(time)) return Reset();
    if (time > kLargestFactor) {
        MultiplySelf(kLargeFactorStep);
        return MultiplySelf(time / kLargeFactorStep);
    }
    for (float& group : listData) group *= time;
    Convert();
}

void Number::DivideSelf(float time) {
    if (!IsUsableFactor(time)) return Reset();
    // Dividing by a tiny factor is multiplying by a huge one, so it is split as well: both number
    // and divisor are scaled by 1e9, which leaves the quotient the same.
    if (time < 1 / kLargestFactor) {
        MultiplySelf(kLargeFactorStep);
        return DivideSelf(time * kLargeFactorStep);
    }
    for (float& group : listData) group /= time;
    Convert();
}

void Number::Reset() { listData = {}; }

Number Number::AddNumber(int numberDec) const {
    Number result = *this;
    result.AddNumberSelf(numberDec);
    return result;
}

Number Number::AddNumber(const Number& number) const {
    Number result = *this;
    result.AddNumberSelf(number);
    return result;
}

Number Number::Subtract(const Number& number) const {
    Number result = *this;
    result.SubtractSelf(number);
    return result;
}

Number Number::Multiply(float time) const {
    Number result = *this;
    result.MultiplySelf(time);
    return result;
}

Number Number::Divide(float time) const {
    Number result = *this;
    result.DivideSelf(time);
    return result;
}

// Only the sign matters, as the size is a difference of group counts or of the highest groups that
// differ. Comparing counts first works because the top group is not zero in a longer number.
float Number::Compare(const Number& number) const {
    if (Top() != number.Top()) return ToFloat(Top()) - ToFloat(number.Top());
    for (std::size_t i = listData.size(); i-- > 0;) {
        if (listData[i] != number.listData[i]) return listData[i] - number.listData[i];
    }
    return 0;
}

int Number::IntValue() const {
    // From group 4 up the value is at least a trillion, far past an int.
    if (Top() > kOverLoadGroup) return std::numeric_limits<int>::max();
    float sum = 0;
    float weight = 1;
    for (float group : listData) {
        sum += group * weight;
        weight *= kBase;
    }
    return ToInt(sum);
}

bool Number::IsOverLoad() const { return Top() >= kOverLoadGroup; }

float Number::PercentOf(const Number& numbSample) const {
    // Also covers a sample of 0, so the division below never has a zero divisor.
    if (Compare(numbSample) >= 0) return kFullPercent;
    if (numbSample.IsOverLoad()) return ComparePercent(*this, numbSample.Divide(2));
    return ToFloat(IntValue()) / ToFloat(numbSample.IntValue()) * kFullPercent;
}

// Binary long division; `sample` starts as half of the whole.
float Number::ComparePercent(Number comparer, Number sample) {
    // For 3B of 4B the sample starts at 2B: it fits, adding 50 and leaving 1B. Then 1B fits,
    // adding 25, and the result is 75. Ten steps resolve to about 0.1 percent.
    float result = 0;
    for (int step = 1; step <= kPercentSteps; ++step) {
        if (comparer >= sample) {
            comparer.SubtractSelf(sample);
            result += kFullPercent / ToFloat(1 << step);
        }
        sample.DivideSelf(2);
    }
    return result;
}

std::string Number::DisplayNumber() const {
    const int top = ToInt(listData[Top()]);
    const int tenths = Top() > 0 ? ToInt(listData[Top() - 1]) / 100 : 0;
    const std::string_view suffix = Parameter(static_cast<int>(Top()));
    // Shows 98.5K with its decimal but 99.5K as 99K. The decimal is cut, not rounded.
    if (top < kDecimalShownBelow && tenths != 0) return fmt::format("{}.{}{}", top, tenths, suffix);
    return fmt::format("{}{}", top, suffix);
}

std::string Number::FullInforNumber(bool ignoreZero) const {
    std::string text;
    for (int i = static_cast<int>(Top()); i >= 0; --i) {
        if (!ignoreZero || listData[i] != 0) text += fmt::format("{}{} ", ToInt(listData[i]), Parameter(i));
    }
    return text;
}

std::string_view Number::Parameter(int coefficient) {
    return coefficient >= 0 && coefficient < std::ssize(kSuffixes) ? kSuffixes[coefficient] : "XX";
}

std::pair<int, float> Number::MakeShort() const {
    return {static_cast<int>(Top()), listData[Top()] + (Top() > 0 ? listData[Top() - 1] / kBase : 0)};
}

// The order matters. Borrowing removes the negatives, fractions then move down, and only after
// that can the overfull groups carry up. Trimming comes last because borrowing can empty the top
// group.
void Number::Convert() {
    ConvertToPositive();
    ConvertToUint();
    ConvertToNumberStandard();
    ClearListDataElement();
}

// Borrows from the next group, and the borrow can travel: 1,000,000 - 1 starts as -1, 0, 1 and
// becomes 999, 999, 0.
void Number::ConvertToPositive() {
    for (std::size_t i = 0; i < Top(); ++i) {
        if (listData[i] >= 0) continue;
        listData[i] += kBase;
        listData[i + 1] -= 1;
    }
}

// Runs from the top so that a fraction can fall through several groups: 2.5 in group 1 becomes 2,
// with 500 added to group 0. A fraction of group 0 is dropped.
void Number::ConvertToUint() {
    for (std::size_t i = listData.size(); i-- > 0;) {
        const float whole = std::trunc(listData[i]);
        if (i > 0) listData[i - 1] += (listData[i] - whole) * kBase;
        listData[i] = whole;
    }
}

void Number::ConvertToNumberStandard() {
    // The size is read anew on each pass, so a group added by a carry is itself checked. 2500 in
    // group 0 leaves 500 and carries 2.
    for (std::size_t i = 0; i < listData.size(); ++i) {
        const float group = listData[i];
        if (group < kBase) continue;
        CheckLength(i + 1);
        listData[i] = std::fmod(group, kBase);
        listData[i + 1] += std::trunc(group / kBase);  // stays a float: the carry may not fit an int
    }
}

void Number::ClearListDataElement() {
    while (Top() > 0 && listData[Top()] == 0) listData.resize(Top());
}

void Number::CheckLength(std::size_t index) {
    if (index >= listData.size()) listData.resize(index + 1);
}

int ShortCutNumber::IntValue() const { return ToInt(coeff * PowerOfBase(powerOf)); }

}  // namespace wk
