// One linked GL shader program made from vertex and fragment source, with its uniforms by name.
#pragma once

#include <string>

namespace paddock {

class ShaderProgram {
public:
    // Throws std::runtime_error naming the program and the compiler's message.
    ShaderProgram(const char* name, const char* vertexSource, const char* fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void use() const;
    int uniform(const char* name) const;

private:
    unsigned id_ = 0;
};

} // namespace paddock
