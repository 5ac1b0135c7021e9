# Every third-party library comes from Debian 12 packages (scripts/setup.sh).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(OpenGL REQUIRED COMPONENTS OpenGL)
pkg_check_modules(KAD_PKG REQUIRED IMPORTED_TARGET
  sdl2 pugixml zlib lzo2 libzip openal vorbisfile vorbis ogg stb glm)

add_library(kad_deps INTERFACE)
target_link_libraries(kad_deps INTERFACE PkgConfig::KAD_PKG OpenGL::OpenGL Threads::Threads)
# GL 3.3 entry points are called directly through the vendor-neutral libOpenGL.
target_compile_definitions(kad_deps INTERFACE GL_GLEXT_PROTOTYPES GLM_FORCE_SILENT_WARNINGS)
