// The interned tag table.
#include "platform/core/Tags.h"

#include <deque>
#include <unordered_map>

namespace paddock {
namespace {

// Gives each distinct tag name a number, in order of first use, and finds the name again by using
// that number as an index into the deque. The map's keys are views into the deque's strings, which
// stay in place when the deque grows at its end. `names` must be declared before `ids`, whose
// first entry reads it, and id 0 must stay kUntagged to match a default TagId.
struct TagTable {
    std::deque<std::string> names{std::string(kUntagged)};
    std::unordered_map<std::string_view, std::uint32_t> ids{{names.front(), 0}};
};

TagTable& table() {
    static TagTable t;
    return t;
}

} // namespace

TagId::TagId(std::string_view name) {
    TagTable& t = table();
    if (auto it = t.ids.find(name); it != t.ids.end()) {
        index_ = it->second;
        return;
    }
    index_ = static_cast<std::uint32_t>(t.names.size());
    t.names.emplace_back(name);
    // The key views the stored copy, not `name`, whose characters may not outlive the call.
    t.ids.emplace(t.names.back(), index_);
}

const std::string& TagId::name() const {
    return table().names[index_];
}

} // namespace paddock
