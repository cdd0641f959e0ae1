#pragma once

#include <GLES3/gl3.h>

/// Owns the name of one OpenGL object. Assets can outlive the context, which has then freed their objects itself.
class GlObject {
public:
    using Generate = void (*)(GLsizei, GLuint*);
    using Delete = void (*)(GLsizei, const GLuint*);

    GlObject(Generate generate, Delete destroy) : destroy(destroy) { generate(1, &name); }
    ~GlObject() {
        if (IsValid()) destroy(1, &name);
    }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    operator GLuint() const { return name; }
    [[nodiscard]] bool IsValid() const { return context == currentContext; }

    /// When the context is about to go.
    static void AbandonAll() { ++currentContext; }

private:
    static inline int currentContext = 0;

    GLuint name = 0;
    Delete destroy;
    int context = currentContext;
};
