#pragma once

#include <filesystem>
#include <string_view>

namespace morvane::profiletool::test {

// A fresh folder under the system's temporary folder, removed with everything in it on
// destruction.
class TempFolder
{
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

    // Writes the bytes exactly as given into a file of the folder.
    void Write(std::string_view fileName, std::string_view bytes) const;

private:
    std::filesystem::path m_path;
};

} // namespace morvane::profiletool::test
