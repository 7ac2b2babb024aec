#pragma once

#include <filesystem>

#include <sys/mount.h>

namespace Korvel::Drive {

/// A read-only view of a file or folder in this process's own mounts, for as long as it lives. Files that were open
/// before keep their way to the disk; what is opened, made or renamed through the path from then on is refused.
class ReadOnlyView {
public:
    explicit ReadOnlyView(std::filesystem::path path) : _path(std::move(path)) {
        _isMounted = mount(_path.c_str(), _path.c_str(), nullptr, MS_BIND, nullptr) == 0;
        _isMounted &= mount(nullptr, _path.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    }
    ReadOnlyView(const ReadOnlyView&) = delete;
    ReadOnlyView& operator=(const ReadOnlyView&) = delete;
    ~ReadOnlyView() { umount2(_path.c_str(), MNT_DETACH); }

    explicit operator bool() const { return _isMounted; }

private:
    std::filesystem::path _path;
    bool _isMounted;
};

} // namespace Korvel::Drive
