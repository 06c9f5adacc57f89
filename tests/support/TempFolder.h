// A fresh folder for one test, removed with everything in it afterwards.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

    /// Creates or replaces a file in the folder.
    void Write(const std::string& name, const std::string& contents) const;
    /// A file's bytes.
    std::string Read(const std::string& name) const;
    /// Names of the folder's entries that begin with prefix, sorted.
    std::vector<std::string> NamesStartingWith(const std::string& prefix) const;

  private:
    std::filesystem::path path;
};
