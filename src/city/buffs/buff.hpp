// A bonus that several sources feed, each under its own name.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/event.hpp"

namespace wk {

// The sources add up.
class Buff {
public:
    static constexpr float kNoCeiling = -1;

    Buff(int id, float maxValue, std::string_view param) : id(id), param(param), maxValue(maxValue) {}
    virtual ~Buff() = default;

    const int id;             // the key of the game tables
    const std::string param;  // the unit shown after a value
    Event<> OnBuffTotalChange;

    float MaxValue() const { return maxValue; }

    // A source switches itself off by setting the neutral value.
    void SetBuffValue(std::string_view buffName, float buffValue);
    float GetBuffValue(std::string_view buffName) const;
    // To two decimals, and between the neutral value and the ceiling.
    float GetBuffTotal() const;
    float GetBuffTotal(std::span<const std::string> buffNames) const;
    bool CheckHasBuff(std::string_view buffName) const { return GetBuffValue(buffName) != Neutral(); }
    bool CheckHasBuff(std::span<const std::string> buffNames) const { return GetBuffTotal(buffNames) != Neutral(); }
    bool CheckHasBuff() const { return GetBuffTotal() != Neutral(); }

    // Forgets every source, and tells nobody.
    void ResetBuff() { listBuffValue.clear(); }
    std::string DebugInfor(std::string_view nameBuff) const;

private:
    virtual float Neutral() const { return 0; }
    virtual float Combine(float total, float value) const { return total + value; }
    float Settle(float total) const;

    float maxValue;
    std::map<std::string, float, std::less<>> listBuffValue;
};

// The sources are factors.
class XBuff final : public Buff {
public:
    using Buff::Buff;

private:
    float Neutral() const override { return 1; }
    float Combine(float total, float value) const override { return total * value; }
};

}  // namespace wk
