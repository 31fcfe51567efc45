// Compiling and linking shader programs.
#include "platform/backend/sdl2/ShaderProgram.h"

#include <epoxy/gl.h>

#include <stdexcept>
#include <vector>

namespace paddock {
namespace {

// Returns a shader the caller must delete, or throws with the driver's message after deleting it
// here.
GLuint compile(const char* name, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // The reported length can be 0, so the extra zeroed byte keeps the text terminated even
        // with no log.
        std::vector<char> log(static_cast<std::size_t>(length) + 1);
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        glDeleteShader(shader);
        throw std::runtime_error(std::string("shader ") + name + ": " + log.data());
    }
    return shader;
}

} // namespace

ShaderProgram::ShaderProgram(const char* name, const char* vertexSource, const char* fragmentSource) {
    const GLuint vs = compile(name, GL_VERTEX_SHADER, vertexSource);
    const GLuint fs = compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    // Attached shaders are only marked for deletion here and go when the program does.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(id_, sizeof log, nullptr, log);
        // The destructor does not run when a constructor throws, so the program is deleted by
        // hand, after its log has been read.
        glDeleteProgram(id_);
        throw std::runtime_error(std::string("shader ") + name + " does not link: " + log);
    }
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(id_);
}

// Uniform values set with glUniform calls go to the current program, so this comes before them.
void ShaderProgram::use() const {
    glUseProgram(id_);
}

// Asks GL on each call. A name that is absent or was optimised away gives -1, which the glUniform
// calls ignore without an error.
int ShaderProgram::uniform(const char* name) const {
    return glGetUniformLocation(id_, name);
}

} // namespace paddock
