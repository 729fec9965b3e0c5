#pragma once
// Internal to the render module (includes GL).
#include <epoxy/gl.h>

#include <map>
#include <string>

namespace px {

// A linked GL program made of a vertex and a fragment shader. Needs a current context for its
// whole life.
class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // False with the compiler's or linker's message.
    bool build(const char* vertexSource, const char* fragmentSource, std::string& error);
    void use() const { glUseProgram(id_); }
    // Deletes the program (a software GL frees its compiled code); build makes it again.
    void release();
    // -1 for a uniform the program does not use (GL ignores writes to -1).
    GLint uniform(const char* name);

private:
    GLuint id_ = 0;
    std::map<std::string, GLint> uniforms_;
};

}  // namespace px
