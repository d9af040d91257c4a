/*
 * Checks the two steps that give the program its folders: ChooseDataFolders picks the data, pages
 * and sample paths from the files around the executable and the environment, and PrepareDataFolder
 * then fills the data folder from the sample. The first step runs as a table of layouts, each
 * built as real files in a fresh test folder. The second runs on a fixture whose folders are set
 * by hand, so neither step's tests depend on the other. The environment comes from a lookup
 * function, which keeps the real HOME out of the layout tests.
 */
#include "DataFolders.h"
#include "NamedCase.h"
#include "ProfileError.h"
#include "TestFolder.h"

#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>

using namespace morvane::profile;
namespace fs = std::filesystem;

namespace {

// A folder tree of files, each given by its path below the test folder.
struct LayoutCase : morvane::test::NamedCase
{
    // Paths below the test folder. They are created empty, so a layout can be told only by which
    // files exist, not by what they hold.
    std::vector<std::string> files;
    std::string executableFolder;
    // A value that starts with "@" lies below the test folder, whose path is known only at run
    // time; other values are passed on as they stand.
    std::map<std::string, std::string> environment;
    std::string expectedData; // below the test folder, or absolute when it starts with "/"
    std::string expectedPages;
    std::string expectedSample; // empty: none
};

class DataFoldersLayout : public ::testing::TestWithParam<LayoutCase>
{
};

TEST_P(DataFoldersLayout, ChoosesFolders)
{
    const LayoutCase& c = GetParam();
    TestFolder root;
    for (const std::string& file : c.files) {
        fs::create_directories(root.File(file).parent_path());
        root.Write(file, "");
    }
    // Stands in for the process environment. A variable that the case does not list is reported as
    // unset, so "HOME" alone also tests a missing XDG_DATA_HOME.
    const auto environment = [&](const char* name) -> std::optional<std::string> {
        const auto found = c.environment.find(name);
        if (found == c.environment.end())
            return std::nullopt;
        std::string value = found->second;
        // "@home" becomes the home folder below the test folder, while "relative/data" keeps no
        // root and so reaches the chooser as a relative path.
        if (value.starts_with("@"))
            value = (root.Path() / value.substr(1)).string();
        return value;
    };
    const auto below = [&](const std::string& path) {
        return path.starts_with("/") ? fs::path(path) : root.Path() / path;
    };

    const DataFolders folders = ChooseDataFolders(root.File(c.executableFolder), environment);

    EXPECT_EQ(folders.data, below(c.expectedData));
    EXPECT_EQ(folders.pages, below(c.expectedPages));
    // An empty expectation means that no sample is set at all, which differs from a path to a
    // folder that is missing.
    if (c.expectedSample.empty())
        EXPECT_FALSE(folders.sample);
    else
        EXPECT_EQ(folders.sample, below(c.expectedSample));
}

// A key.txt or a pages folder beside the executable makes the layout portable, and this wins over
// shared data. Otherwise an executable in a bin folder with ../share/morvane beside it counts as
// installed: data goes to Morvane below an absolute XDG_DATA_HOME, or else to
// ~/.local/share/Morvane. With opt/tools the folder is not named bin, so opt/share is ignored and
// the executable's folder is used. Expected paths need not exist: the first case expects
// build/pages without creating it, and an install with only pages still names its sample folder.
// The inner braces around each name fill the NamedCase base.
INSTANTIATE_TEST_SUITE_P(
    Layouts, DataFoldersLayout,
    ::testing::Values(LayoutCase{{"BuildFolderWithProfile"},
                                 {"build/key.txt", "build/morvane"},
                                 "build",
                                 {{"HOME", "@home"}},
                                 "build",
                                 "build/pages",
                                 ""},
                      LayoutCase{{"PortableFolderWithPagesOnly"},
                                 {"Morvane/pages/about.html"},
                                 "Morvane",
                                 {{"HOME", "@home"}},
                                 "Morvane",
                                 "Morvane/pages",
                                 ""},
                      LayoutCase{{"PortableBinFolderBeatsSharedData"},
                                 {"usr/bin/key.txt", "usr/share/morvane/sample/key.txt"},
                                 "usr/bin",
                                 {{"HOME", "@home"}},
                                 "usr/bin",
                                 "usr/bin/pages",
                                 ""},
                      LayoutCase{{"InstalledUsesXdgDataHome"},
                                 {"usr/bin/morvane", "usr/share/morvane/sample/key.txt"},
                                 "usr/bin",
                                 {{"HOME", "@home"}, {"XDG_DATA_HOME", "@xdg"}},
                                 "xdg/Morvane",
                                 "usr/share/morvane/pages",
                                 "usr/share/morvane/sample"},
                      LayoutCase{{"InstalledUsesHomeWithoutXdgDataHome"},
                                 {"usr/bin/morvane", "usr/share/morvane/pages/about.html"},
                                 "usr/bin",
                                 {{"HOME", "@home"}},
                                 "home/.local/share/Morvane",
                                 "usr/share/morvane/pages",
                                 "usr/share/morvane/sample"},
                      LayoutCase{{"RelativeXdgDataHomeIsIgnored"},
                                 {"usr/bin/morvane", "usr/share/morvane/sample/key.txt"},
                                 "usr/bin",
                                 {{"HOME", "@home"}, {"XDG_DATA_HOME", "relative/data"}},
                                 "home/.local/share/Morvane",
                                 "usr/share/morvane/pages",
                                 "usr/share/morvane/sample"},
                      LayoutCase{{"SharedDataBesideOtherFolderIsNotAnInstall"},
                                 {"opt/tools/morvane", "opt/share/morvane/sample/key.txt"},
                                 "opt/tools",
                                 {{"HOME", "@home"}},
                                 "opt/tools",
                                 "opt/tools/pages",
                                 ""}),
    morvane::test::CaseName());

class PrepareDataFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_root.Write("key.txt", "email=email,电子邮件\r\n");
        m_root.Write("info.txt", "email=me@example.org\r\n");
        m_root.Write("infoen.txt", "email=me@example.org\r\n");
        // The test folder itself serves as the sample. The data folder and its parent "data" do
        // not exist yet, so a test that needs them creates them first.
        m_folders = {m_root.File("data/Morvane"), m_root.File("pages"), m_root.Path()};
    }

    TestFolder m_root;
    DataFolders m_folders;
};

// The new folder is private, as the desktop's data folders are; its files have the ordinary mode.
TEST_F(PrepareDataFolderTest, CopiesTheSampleIntoANewPrivateFolder)
{
    // The mode of new files depends on the umask, so it is fixed for the call and then put back.
    // With 022 an ordinary file gets 0666 less 022, which is 0644.
    const mode_t mask = ::umask(022);
    PrepareDataFolder(m_folders);
    ::umask(mask);

    for (const char* name : {"key.txt", "info.txt", "infoen.txt"}) {
        EXPECT_EQ(m_root.Read(std::string("data/Morvane/") + name), m_root.Read(name)) << name;
        struct stat status = {};
        ASSERT_EQ(::stat((m_folders.data / name).c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0644u) << name;
    }
    struct stat status = {};
    ASSERT_EQ(::stat(m_folders.data.c_str(), &status), 0);
    // The umask of 022 alone would leave a new folder at 0755, so 0700 shows that the folder's
    // mode is restricted on purpose.
    EXPECT_EQ(status.st_mode & 0777, 0700u);
}

// The sample goes only into a data folder without a profile: what the person removed from their
// folder, or never had there, is not brought back.
TEST_F(PrepareDataFolderTest, LeavesAnExistingFolderAlone)
{
    fs::create_directories(m_folders.data);
    // key.txt alone is enough for the folder to count as having a profile; the missing info.txt
    // must not be filled in from the sample.
    m_root.Write("data/Morvane/key.txt", "mine=mine\r\n");
    m_root.Write("data/Morvane/addr.txt", "http://example.org/\r\n");

    PrepareDataFolder(m_folders);

    EXPECT_EQ(m_root.Read("data/Morvane/key.txt"), "mine=mine\r\n");
    EXPECT_FALSE(fs::exists(m_folders.data / "info.txt"));
    EXPECT_EQ(m_root.Read("data/Morvane/addr.txt"), "http://example.org/\r\n");
}

// A data folder that holds no profile file, as one the page engine made for its browsing data
// when a build of the program ran, is given the sample beside what it holds.
TEST_F(PrepareDataFolderTest, ExistingFolderWithoutProfileGetsTheSample)
{
    fs::create_directories(m_folders.data / "browser");
    m_root.Write("data/Morvane/browser/Cookies", "cookies");
    // Neither addr.txt nor the browser folder counts as a profile file, so the sample is still
    // copied, and both must come through unchanged.
    m_root.Write("data/Morvane/addr.txt", "http://example.org/\r\n");

    PrepareDataFolder(m_folders);

    for (const char* name : {"key.txt", "info.txt", "infoen.txt"})
        EXPECT_EQ(m_root.Read(std::string("data/Morvane/") + name), m_root.Read(name)) << name;
    EXPECT_EQ(m_root.Read("data/Morvane/browser/Cookies"), "cookies");
    EXPECT_EQ(m_root.Read("data/Morvane/addr.txt"), "http://example.org/\r\n");
    // The parent holds one entry, the data folder itself, so filling an existing folder leaves no
    // helper file or folder next to it.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folders.data.parent_path()),
                            fs::directory_iterator()),
              1);
}

TEST_F(PrepareDataFolderTest, RemovedFileStaysRemoved)
{
    PrepareDataFolder(m_folders);
    fs::remove(m_folders.data / "infoen.txt");

    // The second call finds key.txt and info.txt in place and so treats the folder as the person's
    // own, although one sample file is gone.
    PrepareDataFolder(m_folders);

    EXPECT_FALSE(fs::exists(m_folders.data / "infoen.txt"));
    EXPECT_TRUE(fs::exists(m_folders.data / "info.txt"));
    // Nothing is left beside the data folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folders.data.parent_path()),
                            fs::directory_iterator()),
              1);
}

TEST_F(PrepareDataFolderTest, DataPathThatIsAFileIsAnError)
{
    // With a regular file named "data" in the way, data/Morvane cannot be created. The failure
    // must reach the caller as a ProfileError, not be passed over in silence.
    m_root.Write("data", "not a folder");
    m_folders.data = m_root.File("data") / "Morvane";

    EXPECT_THROW(PrepareDataFolder(m_folders), ProfileError);
}

TEST_F(PrepareDataFolderTest, NothingToDoWithoutSample)
{
    m_folders.sample.reset();

    PrepareDataFolder(m_folders);

    // Without a sample not even an empty data folder is made.
    EXPECT_FALSE(fs::exists(m_folders.data));
}

} // namespace
