#pragma once

#include <QString>

#include <cstring>
#include <unistd.h>
#include <utility>

// What the files of io share where they use the system's own calls.
namespace SystemCalls {

// A descriptor, closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }
    void reset(int fd = -1) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_;
};

// The system's words for an error number.
inline QString ErrorText(int code) {
    return QString::fromLocal8Bit(std::strerror(code));
}

} // namespace SystemCalls
