#include "UnreadableFile.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr unsigned ReadAnyFile = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

bool Capabilities(__user_cap_data_struct (&data)[2])
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capget, &header, data) == 0;
}

bool SetCapabilities(__user_cap_data_struct (&data)[2])
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capset, &header, data) == 0;
}

} // namespace

const char* UnreadableKindName(UnreadableKind kind)
{
    switch (kind) {
    case UnreadableKind::Folder:
        return "folder";
    case UnreadableKind::NoPermission:
        return "mode 0000";
    case UnreadableKind::LinkLoop:
        return "link loop";
    case UnreadableKind::Fifo:
        return "FIFO";
    }
    return "?";
}

bool MakeUnreadable(const fs::path& file, UnreadableKind kind)
{
    std::error_code error;
    fs::remove(file, error);
    switch (kind) {
    case UnreadableKind::Folder:
        return fs::create_directory(file, error);
    case UnreadableKind::NoPermission: {
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0 || ::write(fd, "a=1\r\n", 5) != 5 || ::close(fd) != 0 ||
            ::chmod(file.c_str(), 0) != 0)
            return false;
        const int reader = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (reader < 0)
            return true;
        ::close(reader);
        return false;
    }
    case UnreadableKind::LinkLoop: {
        const fs::path other = file.string() + ".loop";
        fs::remove(other, error);
        fs::create_symlink(other.filename(), file, error);
        if (!error)
            fs::create_symlink(file.filename(), other, error);
        return !error;
    }
    case UnreadableKind::Fifo:
        return ::mkfifo(file.c_str(), 0600) == 0;
    }
    return false;
}

PermissionBitsApply::PermissionBitsApply()
{
    __user_cap_data_struct data[2] = {};
    if (!Capabilities(data) || (data[0].effective & ReadAnyFile) == 0)
        return;
    m_effective = data[0].effective;
    data[0].effective &= ~ReadAnyFile;
    m_changed = SetCapabilities(data);
}

PermissionBitsApply::~PermissionBitsApply()
{
    __user_cap_data_struct data[2] = {};
    if (m_changed && Capabilities(data)) {
        data[0].effective = m_effective;
        SetCapabilities(data);
    }
}
