#pragma once
// A fresh directory for one test, removed with everything in it afterwards.

#include <QTemporaryDir>
#include <fstream>
#include <iterator>
#include <string>

namespace testing_support {

class TempDir {
  public:
    std::string path() const { return dir_.path().toStdString(); }
    std::string file(const std::string& name) const { return path() + "/" + name; }

    static void write(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

  private:
    QTemporaryDir dir_;
};

} // namespace testing_support
