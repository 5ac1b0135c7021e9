// What the platform costs before any engine or game work: an SDL window with
// an OpenGL 3.3 core context, OpenAL opened on its default device, and one
// textured, blended quad drawn through one shader. Prints the time from the
// start of the process to that first frame and the most memory held then.
// The game's start-up figures (bench_startup) are read against this floor:
// on a software OpenGL driver most of both is the driver's.
#include <AL/al.h>
#include <AL/alc.h>
#include <GL/gl.h>
#include <GL/glext.h>
#include <SDL2/SDL.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int WIDTH = 1024;
constexpr int HEIGHT = 768;
constexpr int TEXTURE_SIZE = 256;
// Each vertex is x, y, u, v: four floats, 16 bytes. The uv pair starts 8 bytes in.
constexpr int VERTEX_STRIDE = 4 * sizeof(float);

constexpr const char* VERTEX_SHADER = R"(#version 330 core
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
out vec2 texel;
void main() { texel = uv; gl_Position = vec4(position, 0.0, 1.0); })";

constexpr const char* FRAGMENT_SHADER = R"(#version 330 core
in vec2 texel;
uniform sampler2D picture;
out vec4 colour;
void main() { colour = texture(picture, texel); })";

// The process's start, as the kernel counts it, so loading the libraries
// counts too.
double secondsSinceProcessStart() {
    // The 22nd field of /proc/self/stat is the process's start in clock ticks since boot. The loop
    // reads fields up to it and leaves it in field.
    std::ifstream stat("/proc/self/stat");
    std::string field;
    for (int i = 0; i < 22 && stat >> field; ++i) {}
    const double startTicks = std::stod(field);
    std::ifstream uptime("/proc/uptime");
    double up = 0;
    // The first number in /proc/uptime is seconds since boot.
    uptime >> up;
    // Example: uptime 5000.25 s and a start of 499950 ticks at 100 ticks per second give 5000.25 -
    // 4999.5 = 0.75 s.
    return up - startTicks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// VmHWM is the peak resident size in kB. substr(6) drops the label, and stol skips the spaces and
// stops before "kB". The result is -1 when the line is absent.
long peakKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
    }
    return -1;
}

GLuint compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    // A null length array means the source is read as one null-terminated string.
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

void drawQuad() {
    const GLuint program = glCreateProgram();
    glAttachShader(program, compile(GL_VERTEX_SHADER, VERTEX_SHADER));
    glAttachShader(program, compile(GL_FRAGMENT_SHADER, FRAGMENT_SHADER));
    glLinkProgram(program);
    // Strip order: bottom-left, bottom-right, top-left, top-right, each as x, y, u, v. Four strip
    // vertices make the triangles 0-1-2 and 1-2-3.
    const float quad[] = {-0.5f, -0.5f, 0, 0, 0.5f, -0.5f, 1, 0, -0.5f, 0.5f, 0, 1, 0.5f, 0.5f, 1, 1};
    GLuint vertexArray = 0;
    GLuint buffer = 0;
    // A core profile needs a vertex array bound before attribute pointers are set or anything is
    // drawn.
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
    // Attributes 0 and 1 match the layout locations in VERTEX_SHADER.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, VERTEX_STRIDE, nullptr);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, VERTEX_STRIDE, reinterpret_cast<const void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(1);
    // 256 * 256 * 4 = 262,144 bytes, with every channel (alpha included) set to the same byte, so
    // the blend below mixes the quad with the clear colour.
    const std::vector<unsigned char> pixels(TEXTURE_SIZE * TEXTURE_SIZE * 4, 0xC0);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, TEXTURE_SIZE, TEXTURE_SIZE, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The default minifying filter uses mipmaps. With only level 0 uploaded, the texture would be
    // incomplete without this line.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0.18f, 0.2f, 0.25f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(program);
    // The sampler uniform keeps its default of unit 0, where the texture is bound.
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL could not start: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_Window* window =
        SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WIDTH, HEIGHT, SDL_WINDOW_OPENGL);
    // A context is attempted only when the window exists, so a failure of either leaves context
    // null.
    SDL_GLContext context = window != nullptr ? SDL_GL_CreateContext(window) : nullptr;
    if (context == nullptr) {
        std::fprintf(stderr, "no OpenGL 3.3 context: %s\n", SDL_GetError());
        return 1;
    }
    // Sound is optional: a null device or context only skips making it current here and the
    // matching cleanup below.
    ALCdevice* device = alcOpenDevice(nullptr);
    ALCcontext* sound = device != nullptr ? alcCreateContext(device, nullptr) : nullptr;
    if (sound != nullptr) alcMakeContextCurrent(sound);
    drawQuad();
    SDL_GL_SwapWindow(window);
    // Waiting for GL to finish makes the measured time include the driver's work on the frame, not
    // just its submission.
    glFinish();
    std::printf("first frame: %.0f ms after the process started; peak memory: %.1f MB; renderer: %s\n",
                secondsSinceProcessStart() * 1000.0, static_cast<double>(peakKilobytes()) / 1024.0,
                reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    // The context is unset before it is destroyed, and it is destroyed before its device is
    // closed.
    if (sound != nullptr) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(sound);
    }
    if (device != nullptr) alcCloseDevice(device);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
