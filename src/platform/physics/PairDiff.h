// Turns successive sets of overlapping pairs into enter, stay and exit events. It keeps the last step's
// set; each step's set is merged against it, so events come out in pair order, the same on every run.
// Sets come in sorted and without duplicates, as the broadphase gives them.
#pragma once

#include "platform/physics/Broadphase.h"

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace paddock {

class PairDiff {
public:
    // Calls enter(pair) for pairs new in `now`, stay(pair) for pairs in both sets and exit(pair) for pairs
    // gone since the last call, all in one pass in pair order; then `now` becomes the last set. The
    // callbacks must not call back into this PairDiff: collect the events, then act on them.
    template <class Enter, class Stay, class Exit>
    void diff(const std::vector<OverlapPair>& now, Enter&& enter, Stay&& stay, Exit&& exit) {
        assert(isSortedUnique(now));
        auto last = last_.cbegin();
        const auto lastEnd = last_.cend();
        for (const OverlapPair& pair : now) {
            for (; last != lastEnd && *last < pair; ++last)
                exit(*last);
            if (last != lastEnd && *last == pair) {
                stay(pair);
                ++last;
            } else {
                enter(pair);
            }
        }
        for (; last != lastEnd; ++last)
            exit(*last);
        if (&now != &last_) last_.assign(now.begin(), now.end());
    }

    // Drops every pair that involves `user` at once, calling exit(pair) for each in pair order. For a
    // proxy that goes away between steps, so its partners hear the leave while it still exists; remove it
    // from the broadphase too, or the next step reports the pairs as new.
    template <class Exit>
    void removeProxy(std::uint32_t user, Exit&& exit) {
        auto out = last_.begin();
        for (auto in = last_.begin(); in != last_.end(); ++in) {
            if (in->first == user || in->second == user) {
                exit(*in);
            } else {
                *out++ = *in;
            }
        }
        last_.erase(out, last_.end());
    }

    // The set of the last diff, less the pairs removed since.
    const std::vector<OverlapPair>& pairs() const { return last_; }
    // Forgets the last set without reporting exits, as when a whole world is torn down.
    void clear() { last_.clear(); }
    void reserve(std::size_t pairs) { last_.reserve(pairs); }

    static bool isSortedUnique(const std::vector<OverlapPair>& pairs);

private:
    std::vector<OverlapPair> last_;
};

} // namespace paddock
