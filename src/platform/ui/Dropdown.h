// A UI drop-down: a list of options, the index of the shown one, and whether the list is open.
#pragma once

#include "platform/behaviour/ClassBuilder.h"

#include <string>
#include <vector>

namespace paddock {

class Dropdown : public Component {
public:
    static constexpr const char* className = "Dropdown";
    static void describe(ClassBuilder<Dropdown>& c) {
        c.field("options", &Dropdown::options, "the entries, in order");
        c.field("value", &Dropdown::value, "index of the entry shown");
        c.field("template", &Dropdown::listTemplate, "the object that shows the open list");
        c.runtime("expanded", &Dropdown::expanded, "the list is open");
    }

    std::vector<std::string> options;
    int value = 0;
    Ref<SceneObject> listTemplate;
    bool expanded = false;

    void clearOptions() { options.clear(); }
    void addOptions(const std::vector<std::string>& more) {
        options.insert(options.end(), more.begin(), more.end());
    }
    void show() { expanded = true; }
    void hide() { expanded = false; }
};

} // namespace paddock
