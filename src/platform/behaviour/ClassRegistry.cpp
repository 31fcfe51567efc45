// Class look-up by name.
#include "platform/behaviour/ClassRegistry.h"

namespace paddock {

// Maps class names to descriptions it does not own, so these must outlive it, as the statics of
// classInfoOf do; adding a name again replaces its entry.
void ClassRegistry::add(const ClassInfo& info) {
    classes_[info.name] = &info;
}

const ClassInfo* ClassRegistry::find(std::string_view name) const {
    auto it = classes_.find(name);
    return it == classes_.end() ? nullptr : it->second;
}

// Sorted by class name, the order of the map.
std::vector<const ClassInfo*> ClassRegistry::all() const {
    std::vector<const ClassInfo*> out;
    for (const auto& [name, info] : classes_)
        out.push_back(info);
    return out;
}

} // namespace paddock
