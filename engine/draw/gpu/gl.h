#pragma once

#include <GLES3/gl3.h>

#include <initializer_list>
#include <span>
#include <utility>

#include "engine/math.h"

// Owners of OpenGL objects.
namespace doors::gl {

template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Name {
public:
    Name() { Generate(1, &m_Name); }
    Name(Name&& other) noexcept : m_Name(std::exchange(other.m_Name, 0)) {}
    Name& operator=(Name&& other) noexcept {
        std::swap(m_Name, other.m_Name);
        return *this;
    }
    ~Name() { Delete(1, &m_Name); }

    operator GLuint() const { return m_Name; }

private:
    GLuint m_Name = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using Texture = Name<glGenTextures, glDeleteTextures>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;

// Compiled when first used, so that a screen waits only for the shaders that it needs.
class Program {
public:
    // Each stage is the pieces of its source.
    Program(std::initializer_list<const char*> vertex, std::initializer_list<const char*> fragment);
    Program(const Program&) = delete;
    ~Program() { glDeleteProgram(m_Name); }

    void Use();
    // These act on the program in use.
    void Set(const char* name, int value) const { glUniform1i(Find(name), value); }
    void Set(const char* name, float value) const { glUniform1f(Find(name), value); }
    void Set(const char* name, Vec2 value) const { glUniform2fv(Find(name), 1, &value.x); }
    void Set(const char* name, Vec3 value) const { glUniform3fv(Find(name), 1, &value.x); }
    void Set(const char* name, glm::vec4 value) const { glUniform4fv(Find(name), 1, &value.x); }
    void Set(const char* name, const glm::mat3& value) const { glUniformMatrix3fv(Find(name), 1, false, &value[0].x); }
    void Set(const char* name, const Mat4& value) const { glUniformMatrix4fv(Find(name), 1, false, &value[0].x); }
    void Set(const char* name, std::span<const glm::vec4> values) const;
    void SetTexture(const char* name, int unit, GLuint texture) const;

private:
    GLint Find(const char* name) const { return glGetUniformLocation(m_Name, name); }

    std::string m_Vertex, m_Fragment;
    GLuint m_Name = 0;
};

// Something to draw into.
class Target {
public:
    enum class Kind {
        Color,          // a texture
        ColorAndDepth,  // a texture, with a depth buffer
        Depth,          // a depth texture
        Multisampled,   // colour and depth buffers, to be resolved into another target
    };

    explicit Target(Kind kind) : m_Kind(kind) {}

    // Draws go to the whole of it from now on. At a new size it loses what it held.
    void Bind(glm::ivec2 size);
    void ResolveInto(Target& other) const;
    // RGBA, bottom row first.
    std::vector<uint8_t> Read() const;

    GLuint FramebufferName() const { return m_Framebuffer; }
    GLuint TextureName() const { return m_Texture; }
    glm::ivec2 Size() const { return m_Size; }

private:
    void Allocate();

    Kind m_Kind;
    glm::ivec2 m_Size{0};
    Framebuffer m_Framebuffer;
    Texture m_Texture;
    Renderbuffer m_Color, m_Depth;
};

// Of the bound texture.
void SetFilter(GLenum minify, GLenum magnify);
void SetWrap(GLenum wrap);
// Describes one attribute of the bound buffer. Bytes are read as 0 to 1, and packed 10-bit numbers as -1 to 1.
void SetAttribute(GLuint index, int count, GLenum type, size_t stride, size_t offset);

inline glm::vec4 Premultiplied(Color color) {
    return glm::vec4(color.r, color.g, color.b, 1) * glm::clamp(color.a, 0.f, 1.f);
}

}  // namespace doors::gl
