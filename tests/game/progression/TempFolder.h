#pragma once
// A fresh folder per test below the system's temporary folder, removed
// afterwards, with helpers to put and read whole files.

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace nonograms::test {

class TempFolder {
public:
    // base: where the folder is made, the system's temporary folder when empty.
    explicit TempFolder(const std::string& tag, std::filesystem::path base = {}) {
        static int serial = 0;
        if (base.empty()) base = std::filesystem::temp_directory_path();
        path_ = base / ("progression-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder with a trailing "/", as the save code takes it.
    std::string folder() const { return path_.string() + "/"; }
    std::string path(const std::string& name) const { return (path_ / name).string(); }

    void write(const std::string& name, const std::string& bytes) const {
        std::filesystem::create_directories((path_ / name).parent_path());
        std::ofstream(path(name), std::ios::binary) << bytes;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }

private:
    std::filesystem::path path_;
};

}  // namespace nonograms::test
