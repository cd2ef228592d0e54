// A stranger on the running copy's hand-over socket, for the shell tests: it connects, sends
// whatever arrives on its standard input, and then either waits for the running copy to answer
// or close (and prints what it got), or, with --hold, keeps the connection open without a word
// until it is killed. With --flood it connects and closes again, as fast as it can, until it is
// sent SIGTERM, and then prints "connections N".
//
//   handover_peer SOCKET [--hold] < BYTES
//   handover_peer SOCKET --flood
//
// Prints "sent N" once the bytes are out (or as many as the running copy took before it closed
// the connection), then "answer HEX" or "closed without answer" or "no answer in time".
// Exit status: 0 when it could connect, 1 otherwise.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t stopping = 0;

extern "C" void stop(int) {
    stopping = 1;
}

int flood(const sockaddr_un& address) {
    struct sigaction onTerm {};
    onTerm.sa_handler = stop;
    sigaction(SIGTERM, &onTerm, nullptr);
    long long connections = 0;
    while (!stopping) {
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd < 0)
            break;
        if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            ++connections;
        close(fd);
    }
    std::printf("connections %lld\n", connections);
    return connections > 0 ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2 || argc > 3 ||
        (argc == 3 && std::strcmp(argv[2], "--hold") != 0 &&
         std::strcmp(argv[2], "--flood") != 0)) {
        std::fprintf(stderr, "usage: handover_peer SOCKET [--hold | --flood] < BYTES\n");
        return 2;
    }
    const bool hold = argc == 3 && std::strcmp(argv[2], "--hold") == 0;
    std::signal(SIGPIPE, SIG_IGN);

    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (std::strlen(argv[1]) >= sizeof address.sun_path) {
        std::fprintf(stderr, "socket path too long\n");
        return 1;
    }
    std::strcpy(address.sun_path, argv[1]);
    if (argc == 3 && !hold)
        return flood(address);
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0 || connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        std::fprintf(stderr, "cannot connect: %s\n", std::strerror(errno));
        return 1;
    }

    long long sent = 0;
    char buffer[65536];
    bool refused = false;
    for (;;) {
        const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0)
            break;
        ssize_t done = 0;
        while (done < got) {
            const ssize_t written = write(fd, buffer + done, static_cast<size_t>(got - done));
            if (written <= 0) {
                refused = true;
                break;
            }
            done += written;
        }
        sent += done;
        if (refused)
            break;
    }
    std::printf("sent %lld\n", sent);
    std::fflush(stdout);

    if (hold) {
        for (;;)
            pause();
    }

    std::string answer;
    pollfd waiting{fd, POLLIN, 0};
    for (;;) {
        const int ready = poll(&waiting, 1, 10000);
        if (ready <= 0) {
            std::printf("no answer in time\n");
            return 0;
        }
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0)
            break;
        answer.append(buffer, static_cast<size_t>(got));
    }
    if (answer.empty()) {
        std::printf("closed without answer\n");
    } else {
        std::printf("answer ");
        for (const unsigned char c : answer)
            std::printf("%02x", c);
        std::printf("\n");
    }
    return 0;
}
