#pragma once

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <map>

namespace doors {

// While it lives, no file can grow beyond that size, as on a full disk.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_Before);
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{bytes, m_Before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_Before); }

private:
    rlimit m_Before;
};

// While it lives, the file, or the folder and all in it, lacks those permissions. That holds for root too.
class Forbidden {
public:
    Forbidden(const std::filesystem::path& path, std::filesystem::perms taken) {
        namespace fs = std::filesystem;
        m_Before[path] = fs::status(path).permissions();
        if (is_directory(path))
            for (const auto& entry : fs::recursive_directory_iterator(path))
                m_Before[entry] = entry.status().permissions();
        for (const auto& [each, before] : m_Before) fs::permissions(each, before & ~taken);

        bool readable = (taken & fs::perms::owner_read) == fs::perms::none;
        SuspendPrivileges(CAP_TO_MASK(CAP_DAC_OVERRIDE) | (readable ? 0 : CAP_TO_MASK(CAP_DAC_READ_SEARCH)));
    }
    ~Forbidden() {
        SuspendPrivileges(0);
        std::error_code gone;
        for (const auto& [each, before] : m_Before) std::filesystem::permissions(each, before, gone);
    }

private:
    static void SuspendPrivileges(uint32_t mask) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct privileges[_LINUX_CAPABILITY_U32S_3]{};
        syscall(SYS_capget, &header, privileges);
        privileges[0].effective = privileges[0].permitted & ~mask;
        syscall(SYS_capset, &header, privileges);
    }

    std::map<std::filesystem::path, std::filesystem::perms> m_Before;
};

}  // namespace doors
