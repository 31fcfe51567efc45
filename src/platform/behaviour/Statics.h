// Class-level values shared program-wide (a door's dust count, a one-shot flag), listed by name for the
// state dump as "Class.field". A class registers each such value once.
#pragma once

#include "platform/behaviour/ClassInfo.h"

#include <functional>
#include <map>
#include <string>

namespace paddock {

class Statics {
public:
    static void add(std::string name, std::function<Json()> read) {
        table()[std::move(name)] = std::move(read);
    }
    static Json dump() {
        Json out = Json::object();
        for (const auto& [name, read] : table())
            out[name] = read();
        return out;
    }

private:
    static std::map<std::string, std::function<Json()>>& table() {
        static std::map<std::string, std::function<Json()>> t;
        return t;
    }
};

} // namespace paddock
