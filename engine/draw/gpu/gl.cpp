/*
 * Builds shader programs on first use and keeps the storage of render targets in step with the
 * size they are bound at. Program::Use compiles and links the joined sources, and the Set methods
 * write to whichever program is in use, so Use comes first. Target::Bind makes or remakes the
 * attachments, and Read and ResolveInto work at the size it last set. A failure to compile, link
 * or complete a framebuffer is logged and the code goes on.
 */
#include "engine/draw/gpu/gl.h"

#include "platform/log.h"

namespace doors::gl {
namespace {

constexpr int kSamples = 4;

// The version line must come first in a shader, so the pieces, with any #define among them, follow
// it.
std::string Join(std::initializer_list<const char*> pieces) {
    std::string source = "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n";
    for (const char* piece : pieces) source += piece;
    return source;
}

GLuint Attach(GLuint program, GLenum stage, const std::string& source) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char message[1024] = "";
        glGetShaderInfoLog(shader, sizeof message, nullptr, message);
        LogError("A shader does not compile: {}", message);
    }
    glAttachShader(program, shader);
    // Deleting an attached shader only marks it. It goes when Use detaches it after the link,
    // which is why its name can still be returned.
    glDeleteShader(shader);
    return shader;
}

}  // namespace

Program::Program(std::initializer_list<const char*> vertex, std::initializer_list<const char*> fragment)
    : m_Vertex(Join(vertex)), m_Fragment(Join(fragment)) {}

void Program::Use() {
    // The name is set before the outcome is known, so a program that fails is logged once and not
    // built again.
    if (!m_Name) {
        m_Name = glCreateProgram();
        const GLuint shaders[]{Attach(m_Name, GL_VERTEX_SHADER, m_Vertex),
                               Attach(m_Name, GL_FRAGMENT_SHADER, m_Fragment)};
        glLinkProgram(m_Name);
        for (GLuint shader : shaders) glDetachShader(m_Name, shader);
        GLint linked = 0;
        glGetProgramiv(m_Name, GL_LINK_STATUS, &linked);
        if (!linked) {
            char message[1024] = "";
            glGetProgramInfoLog(m_Name, sizeof message, nullptr, message);
            LogError("A shader program does not link: {}", message);
        }
    }
    glUseProgram(m_Name);
}

void Program::Set(const char* name, std::span<const glm::vec4> values) const {
    // An empty span has no first element to point at; the uniform then keeps its old value.
    if (!values.empty()) glUniform4fv(Find(name), static_cast<GLsizei>(values.size()), &values[0].x);
}

// Leaves the unit active with this texture bound, so a SetFilter or SetWrap that follows acts on
// it.
void Program::SetTexture(const char* name, int unit, GLuint texture) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    Set(name, unit);
}

void Target::Bind(glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    // The size starts at zero, so the first real size allocates. Allocate attaches to the bound
    // framebuffer and reads m_Size, so both are set before it runs.
    if (std::exchange(m_Size, size) != size) Allocate();
    glViewport(0, 0, size.x, size.y);
}

void Target::Allocate() {
    auto addBuffer = [this](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        int samples = m_Kind == Kind::Multisampled ? kSamples : 0;
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, m_Size.x, m_Size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    auto addTexture = [this](GLenum format, GLenum attachment) {
        // glTexStorage2D fixes a texture's size for good, so a new size needs a new name. Move
        // assignment swaps the names, and the temporary deletes the old one.
        m_Texture = Texture();
        glBindTexture(GL_TEXTURE_2D, m_Texture);
        glTexStorage2D(GL_TEXTURE_2D, 1, format, m_Size.x, m_Size.y);
        SetFilter(GL_NEAREST, GL_NEAREST);
        SetWrap(GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, m_Texture, 0);
    };
    switch (m_Kind) {
        case Kind::Color: addTexture(GL_RGBA8, GL_COLOR_ATTACHMENT0); break;
        case Kind::Depth: addTexture(GL_DEPTH_COMPONENT32F, GL_DEPTH_ATTACHMENT); break;
        case Kind::ColorAndDepth:
            addTexture(GL_RGBA8, GL_COLOR_ATTACHMENT0);
            addBuffer(m_Depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
            break;
        case Kind::Multisampled:
            addBuffer(m_Color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
            addBuffer(m_Depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
            break;
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        LogError("Cannot draw a picture of {} x {} pixels.", m_Size.x, m_Size.y);
}

void Target::ResolveInto(Target& other) const {
    // Bind sets both the draw and the read framebuffer to the other target, so the read one is
    // pointed back here afterwards. The sizes must match, as a multisampled blit cannot scale.
    other.Bind(m_Size);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Framebuffer);
    glBlitFramebuffer(0, 0, m_Size.x, m_Size.y, 0, 0, m_Size.x, m_Size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

std::vector<uint8_t> Target::Read() const {
    std::vector<uint8_t> pixels(size_t{4} * m_Size.x * m_Size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Framebuffer);
    glReadPixels(0, 0, m_Size.x, m_Size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

void SetFilter(GLenum minify, GLenum magnify) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
}

void SetWrap(GLenum wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void SetAttribute(GLuint index, int count, GLenum type, size_t stride, size_t offset) {
    glEnableVertexAttribArray(index);
    const bool normalized = type == GL_UNSIGNED_BYTE || type == GL_INT_2_10_10_10_REV;
    glVertexAttribPointer(index, count, type, normalized, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace doors::gl
