// A scene data error. Its message names the file, the object path, the component and the field, and says
// what was expected and what was found.
#pragma once

#include <stdexcept>
#include <string>

namespace paddock {

class SceneError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace paddock
