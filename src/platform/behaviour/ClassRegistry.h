// The component classes scene files may name, by class name. Each folder registers its classes in one
// function (registerPlatformComponents, registerLevelClasses, ...), called once at program start.
#pragma once

#include "platform/behaviour/ClassBuilder.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace paddock {

class ClassRegistry {
public:
    template <class T>
    void add() {
        add(classInfoOf<T>());
    }
    void add(const ClassInfo& info);
    const ClassInfo* find(std::string_view name) const;
    std::vector<const ClassInfo*> all() const;

private:
    std::map<std::string, const ClassInfo*, std::less<>> classes_;
};

} // namespace paddock
