// Money that is in the purse already but still on its way to its counter, which shows the purse less this.
#pragma once

#include <vector>

#include "foundation/number/currency.hpp"

namespace wk {

class HeldMoney {
public:
    using Id = int;

    Id Hold(Currency currency);
    // Holds no more than `most` of it, such as what a ceiling let in.
    void Trim(Id id, const Number& most);
    // One coin of `coinsToCome` lands: its share goes, and the last coin takes what is left.
    void LetGoShare(Id id, int coinsToCome);
    void LetGo(Id id);
    void LetGoAll() { holds.clear(); }

    bool Has(Id id) const { return Find(id) != nullptr; }
    // What the hold was made for, whatever is left of it.
    Currency Of(Id id) const;
    Number Held(CurrencyType type) const;

private:
    struct Entry {
        Id id;
        Currency currency;
        Number left;
    };

    Entry* Find(Id id);
    const Entry* Find(Id id) const;

    std::vector<Entry> holds;
    Id lastId = 0;
};

}  // namespace wk
