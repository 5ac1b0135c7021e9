/*
 * Compiles the fixed vertex and fragment shaders, links them into one program and caches the
 * locations of its uniforms. build() must succeed with a GL context current before use() or the
 * setters are called. The setters write uniforms of the program in use.
 */
#include "engine/platform/KCGlProgram.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <glm/gtc/type_ptr.hpp>

namespace KAD {
namespace {

const char* const kVertexSource = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
layout(location = 3) in float aPointSize;
uniform mat4 uViewProjection;
out vec4 vColor;
out vec2 vUv;
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    gl_PointSize = aPointSize;
    vColor = aColor;
    vUv = aUv;
}
)";

const char* const kFragmentSource = R"(#version 330 core
uniform sampler2D uTexture;
uniform bool uPointSprite;
in vec4 vColor;
in vec2 vUv;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, uPointSprite ? gl_PointCoord : vUv) * vColor;
}
)";

GLuint compile(GLenum kind, const char* source, std::string& error) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    // On failure, up to 1023 characters of the driver log go into error and the shader is deleted.
    // Returning 0 tells the caller that compilation failed.
    if (ok) return shader;
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    error = log;
    glDeleteShader(shader);
    return 0;
}

}  // namespace

KCGlProgram::~KCGlProgram() {
    if (program_) glDeleteProgram(program_);
}

bool KCGlProgram::build(std::string& error) {
    const GLuint vertex = compile(GL_VERTEX_SHADER, kVertexSource, error);
    // The fragment shader is compiled only after the vertex shader succeeds, so error holds the
    // first failure. GL ignores the deletion of shader 0 on that early path.
    const GLuint fragment = vertex ? compile(GL_FRAGMENT_SHADER, kFragmentSource, error) : 0;
    if (!fragment) {
        glDeleteShader(vertex);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // Attached shaders are only flagged for deletion and live on with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program_, sizeof log, nullptr, log);
        error = log;
        return false;
    }
    viewProjection_ = glGetUniformLocation(program_, "uViewProjection");
    pointSprite_ = glGetUniformLocation(program_, "uPointSprite");
    // The program must be in use for glUniform1i to reach it. The sampler uTexture reads texture
    // unit 0.
    use();
    glUniform1i(glGetUniformLocation(program_, "uTexture"), 0);
    glUniform1i(pointSprite_, 0);
    return true;
}

void KCGlProgram::use() const { glUseProgram(program_); }

void KCGlProgram::setViewProjection(const glm::mat4& matrix) {
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(matrix));
}

void KCGlProgram::setPointSprite(bool on) {
    // sprite_ mirrors the uniform, which build() set to 0, so a repeated value skips the GL call.
    if (on == sprite_) return;
    sprite_ = on;
    glUniform1i(pointSprite_, on ? 1 : 0);
}

}  // namespace KAD
