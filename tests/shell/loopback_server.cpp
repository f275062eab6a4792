#include "loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace qv::test {
namespace {

sockaddr_in loopback(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

int portOf(int socket) {
  sockaddr_in address{};
  socklen_t length = sizeof address;
  getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
  return ntohs(address.sin_port);
}

void sendAll(int connection, const void* data, std::size_t size) {
  const char* at = static_cast<const char*>(data);
  while (size > 0) {
    ssize_t sent = ::send(connection, at, size, MSG_NOSIGNAL);
    if (sent <= 0) return;
    at += sent;
    size -= static_cast<std::size_t>(sent);
  }
}

}  // namespace

int LoopbackServer::start(int port) {
  listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
  int yes = 1;
  setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address = loopback(port);
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener_, 8) != 0)
    throw std::runtime_error("the loopback server cannot listen");
  stopping_ = false;
  thread_ = std::thread([this] { run(); });
  return portOf(listener_);
}

void LoopbackServer::stop() {
  stopping_ = true;
  if (thread_.joinable()) thread_.join();
  if (listener_ >= 0) ::close(listener_);
  listener_ = -1;
}

int LoopbackServer::freePort() {
  int probe = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address = loopback(0);
  ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
  int port = portOf(probe);
  ::close(probe);
  return port;
}

void LoopbackServer::serve(std::string path, Bytes body, int chunks) {
  std::lock_guard lock(mutex_);
  path_ = std::move(path);
  body_ = std::move(body);
  chunks_ = chunks;
}

int LoopbackServer::hits(const std::string& path) const {
  std::lock_guard lock(mutex_);
  return path == path_ ? hits_ : 0;
}

void LoopbackServer::run() {
  while (!stopping_) {
    pollfd waiting{listener_, POLLIN, 0};
    if (::poll(&waiting, 1, 20) <= 0) continue;
    int connection = ::accept(listener_, nullptr, nullptr);
    if (connection < 0) continue;
    answer(connection);
    ::close(connection);
  }
}

void LoopbackServer::answer(int connection) {
  std::string request;
  char buffer[2048];
  while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
    ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
    if (got <= 0) return;
    request.append(buffer, static_cast<std::size_t>(got));
  }
  std::size_t start = request.find(' ') + 1;
  std::string path = request.substr(start, request.find(' ', start) - start);

  std::unique_lock lock(mutex_);
  const bool known = path == path_;
  if (known) ++hits_;
  const Bytes body = body_;
  const int chunks = chunks_;
  lock.unlock();

  const Mode mode = mode_;
  if (!known || mode == Mode::NotFound) {
    const std::string head =
        "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\nnot found";
    sendAll(connection, head.data(), head.size());
    return;
  }
  const std::string head = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                           std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n";
  sendAll(connection, head.data(), head.size());
  const std::size_t sending = mode == Mode::CutShort ? body.size() / 2 : body.size();
  const std::size_t part = sending / static_cast<std::size_t>(chunks) + 1;
  for (std::size_t at = 0; at < sending; at += part) {
    sendAll(connection, body.data() + at, std::min(part, sending - at));
    if (chunks > 1) std::this_thread::sleep_for(std::chrono::milliseconds(40));
  }
}

}  // namespace qv::test
