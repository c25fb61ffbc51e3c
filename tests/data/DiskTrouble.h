#pragma once

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>

// While one of these lives, writing fails for this process and for those that it launches.

/// Every file breaks off after a few bytes, in the middle of the write. The system also raises SIGXFSZ.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit tiny{100, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    FullDisk(const FullDisk&) = delete;
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual); }

private:
    rlimit usual{};
};

/// Nothing beneath a folder can be made, changed or deleted, not even by the superuser.
class ReadOnlyDisk {
public:
    explicit ReadOnlyDisk(std::filesystem::path folder) : folder(std::move(folder)) { SetWritable(false); }
    ReadOnlyDisk(const ReadOnlyDisk&) = delete;
    ~ReadOnlyDisk() { SetWritable(true); }

private:
    void SetWritable(bool writable) const {
        namespace fs = std::filesystem;
        const fs::perm_options change = writable ? fs::perm_options::add : fs::perm_options::remove;
        fs::permissions(folder, fs::perms::owner_write, change);
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            fs::permissions(entry, fs::perms::owner_write, change);
        }

        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3]{};
        syscall(SYS_capget, &header, sets);
        sets[0].effective = sets[0].permitted & ~(writable ? 0 : CAP_TO_MASK(CAP_DAC_OVERRIDE));
        syscall(SYS_capset, &header, sets);
    }

    std::filesystem::path folder;
};
