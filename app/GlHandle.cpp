/*
 * Creates OpenGL buffers, vertex arrays, textures and shader programs and deletes them through the
 * owning Handle, which picks the matching delete call from its kind. All of it needs a current GL
 * context, the release in reset() included. MakeProgram runs both sources through Compile before
 * it links.
 */
#include "app/GlHandle.h"

#include <vector>

#include "engine/core/Log.h"

namespace app::gl {

void Handle::reset() {
    // Name 0 means empty, which is also how a moved-from handle looks, so its destructor makes no
    // GL call.
    if (!id_) return;
    switch (kind_) {
        case Kind::Buffer: glDeleteBuffers(1, &id_); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &id_); break;
        case Kind::Texture: glDeleteTextures(1, &id_); break;
        case Kind::Program: glDeleteProgram(id_); break;
    }
    id_ = 0;
}

Handle MakeBuffer() {
    GLuint id = 0;
    glGenBuffers(1, &id);
    return {Kind::Buffer, id};
}

Handle MakeVertexArray() {
    GLuint id = 0;
    glGenVertexArrays(1, &id);
    return {Kind::VertexArray, id};
}

Handle MakeTexture() {
    GLuint id = 0;
    glGenTextures(1, &id);
    return {Kind::Texture, id};
}

namespace {

GLuint Compile(const std::string& name, GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // GL may report a length of 0; one zeroed char still makes data() a terminated empty
        // string.
        std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1));
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        engine::Debug::LogError("[render] shader " + name + (type == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                                " does not compile: " + log.data());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

Handle MakeProgram(const std::string& name, const char* vertexSource, const char* fragmentSource) {
    const GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
    const GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    // Both stages are compiled before this test, so one run logs the errors of both; a stage that
    // did compile is deleted here.
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return {};
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // An attached shader is only flagged for deletion; it goes when the program is deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        engine::Debug::LogError("[render] shader " + name + " does not link: " + log);
        glDeleteProgram(program);
        return {};
    }
    return {Kind::Program, program};
}

}  // namespace app::gl
