// usage: silent_scheduler SOCKET COUNT_FILE
// A scheduler that accepts every connection on the unix socket SOCKET and never answers: it
// holds each connection open and reads what comes. Writes the number of connections accepted
// to COUNT_FILE after each one; ends when its standard input reaches its end.
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, argv[1], sizeof address.sun_path - 1);
  ::unlink(argv[1]);
  if (listener < 0 ||
      ::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener, 16) != 0) {
    std::perror("silent_scheduler");
    return 1;
  }
  std::vector<pollfd> watched{
      {0,        POLLIN, 0},
      {listener, POLLIN, 0}
  };
  int accepted = 0;
  std::array<char, 4096> buffer{};
  while (::poll(watched.data(), watched.size(), -1) >= 0) {
    if (watched[0].revents != 0 && ::read(0, buffer.data(), buffer.size()) <= 0) break;
    if (watched[1].revents != 0) {
      const int connection = ::accept(listener, nullptr, nullptr);
      if (connection >= 0) {
        watched.push_back({connection, POLLIN, 0});
        std::ofstream(argv[2]) << ++accepted << '\n';
      }
    }
    for (std::size_t i = 2; i < watched.size(); ++i) {
      // What the client sends is read and dropped; a client that hangs up is forgotten.
      if (watched[i].revents != 0 && ::read(watched[i].fd, buffer.data(), buffer.size()) <= 0) {
        ::close(watched[i].fd);
        watched[i].fd = -1;
      }
    }
  }
  ::unlink(argv[1]);
  return 0;
}
