#pragma once

#include <filesystem>

// The ways a profile file can stand where it belongs and still not be read.
enum class UnreadableKind
{
    Folder,
    NoPermission, // mode 0000
    LinkLoop,
    Fifo, // a reader that opens it plainly waits for a writer for ever
};

inline constexpr UnreadableKind UnreadableKinds[] = {
    UnreadableKind::Folder, UnreadableKind::NoPermission, UnreadableKind::LinkLoop,
    UnreadableKind::Fifo};

const char* UnreadableKindName(UnreadableKind kind);

// Replaces the file (if any) by one of that kind. False when it cannot be read all the same:
// root reads a file of mode 0000 unless PermissionBitsApply.
bool MakeUnreadable(const std::filesystem::path& file, UnreadableKind kind);

// While it lives, the current thread obeys permission bits even when it runs as root: the
// capabilities to read and search any file are out of its effective set.
class PermissionBitsApply
{
public:
    PermissionBitsApply();
    PermissionBitsApply(const PermissionBitsApply&) = delete;
    PermissionBitsApply& operator=(const PermissionBitsApply&) = delete;
    ~PermissionBitsApply();

private:
    unsigned m_effective = 0;
    bool m_changed = false;
};
