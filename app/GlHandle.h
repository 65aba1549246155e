#pragma once
// Owning GL names. A renderer's handles go before the window's context does (Game tears renderers down first).
#include <epoxy/gl.h>

#include <string>

namespace app::gl {

enum class Kind { Buffer, VertexArray, Texture, Program };

class Handle {
public:
    Handle() = default;
    Handle(Kind kind, GLuint id) : kind_(kind), id_(id) {}
    ~Handle() { reset(); }
    Handle(Handle&& o) noexcept : kind_(o.kind_), id_(o.id_) { o.id_ = 0; }
    Handle& operator=(Handle&& o) noexcept {
        if (this != &o) {
            reset();
            kind_ = o.kind_;
            id_ = o.id_;
            o.id_ = 0;
        }
        return *this;
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    GLuint get() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    void reset();

private:
    Kind kind_ = Kind::Buffer;
    GLuint id_ = 0;
};

Handle MakeBuffer();
Handle MakeVertexArray();
Handle MakeTexture();
// Compiles and links; on failure logs the GL message under `name` and answers an empty handle.
Handle MakeProgram(const std::string& name, const char* vertexSource, const char* fragmentSource);

}  // namespace app::gl
