// velkor-pty-modem-shim: preloaded into a terminal under measurement
// (velkor-terminals-bench) so that it keeps a pseudo-terminal open.
//
// A pseudo-terminal has no modem lines: TIOCMGET fails with ENOTTY, and a terminal that polls
// them closes the port on that error. Only that one case is answered here: TIOCMGET on a
// pseudo-terminal slave (major 136-143) that the kernel refused reads as DSR, CTS and CD up.
// Every other ioctl, and every read and write, goes to the C library unchanged.
#include <dlfcn.h>
#include <errno.h>
#include <stdarg.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

bool isPtySlave(int fd) {
    struct stat st;
    return fstat(fd, &st) == 0 && S_ISCHR(st.st_mode) && major(st.st_rdev) >= 136 &&
           major(st.st_rdev) <= 143;
}

}  // namespace

extern "C" int ioctl(int fd, unsigned long request, ...) noexcept {
    using Ioctl = int (*)(int, unsigned long, ...);
    static const Ioctl real = reinterpret_cast<Ioctl>(dlsym(RTLD_NEXT, "ioctl"));
    va_list args;
    va_start(args, request);
    void* arg = va_arg(args, void*);
    va_end(args);
    const int result = real(fd, request, arg);
    if (result == -1 && errno == ENOTTY && request == TIOCMGET && arg && isPtySlave(fd)) {
        *static_cast<int*>(arg) = TIOCM_DSR | TIOCM_CTS | TIOCM_CAR;
        return 0;
    }
    return result;
}
