/*
 * Creates the folder with the object and deletes it with the object. Failing to create or write
 * throws; failing to delete is ignored.
 */
#include "TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

namespace morvane::profiletool::test {

TempFolder::TempFolder()
{
    std::string pattern =
        (std::filesystem::temp_directory_path() / "morvane-profiletool-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so the string must be writable.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder");
    m_path = pattern;
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

void TempFolder::Write(std::string_view fileName, std::string_view bytes) const
{
    std::ofstream file(m_path / fileName, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes, so the check below also catches late write errors.
    file.close();
    if (!file)
        throw std::runtime_error("cannot write " + (m_path / fileName).string());
}

} // namespace morvane::profiletool::test
