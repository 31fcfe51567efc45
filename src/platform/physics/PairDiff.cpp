// The parts of the pair diff that need no callback types; the merge itself is inline in the header so
// the event callbacks inline into it.
#include "platform/physics/PairDiff.h"

#include <algorithm>

namespace paddock {

bool PairDiff::isSortedUnique(const std::vector<OverlapPair>& pairs) {
    return std::adjacent_find(pairs.begin(), pairs.end(), [](const OverlapPair& a, const OverlapPair& b) {
               return !(a < b);
           }) == pairs.end();
}

} // namespace paddock
