// A fresh NUVO_HOME for one test: a new temporary folder, set in the environment while the
// object lives, removed with everything in it afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace nuvo_test {

class TempHome {
 public:
  TempHome() {
    std::string pattern = (std::filesystem::temp_directory_path() / "nuvo-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
      throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
    if (const char* old = std::getenv("NUVO_HOME"))
      previous_ = old;
    setenv("NUVO_HOME", path_.c_str(), 1);
  }
  ~TempHome() {
    if (previous_) {
      setenv("NUVO_HOME", previous_->c_str(), 1);
    } else {
      unsetenv("NUVO_HOME");
    }
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempHome(const TempHome&) = delete;
  TempHome& operator=(const TempHome&) = delete;

  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
  std::optional<std::string> previous_;
};

}  // namespace nuvo_test
