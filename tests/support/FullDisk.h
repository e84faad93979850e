#pragma once

#include <csignal>
#include <sys/resource.h>

namespace vantor {

/// While it lives, no file can grow beyond a few bytes.
class FullDisk {
public:
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &normal_);
        const rlimit tiny{8, normal_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &normal_); }

private:
    rlimit normal_{};
};

} // namespace vantor
