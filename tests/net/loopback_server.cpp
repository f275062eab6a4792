#include "loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace qv::test {

LoopbackServer::LoopbackServer() {
  socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;  // any free port
  socklen_t length = sizeof address;
  if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    throw std::runtime_error("cannot bind a loopback socket");
  }
  port_ = ntohs(address.sin_port);
}

LoopbackServer::~LoopbackServer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  stopped_.notify_all();
  if (acceptor_.joinable()) acceptor_.join();
  for (std::thread& worker : workers_) worker.join();
  ::close(socket_);
}

void LoopbackServer::listen() {
  if (::listen(socket_, 16) != 0) throw std::runtime_error("cannot listen on the loopback socket");
  acceptor_ = std::thread([this] { acceptLoop(); });
}

void LoopbackServer::route(const std::string& path, Route route) {
  std::lock_guard lock(mutex_);
  routes_[path] = std::move(route);
}

int LoopbackServer::requests(const std::string& path) const {
  std::lock_guard lock(mutex_);
  const auto found = counts_.find(path);
  return found == counts_.end() ? 0 : found->second;
}

std::string LoopbackServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackServer::acceptLoop() {
  while (!stopping_) {
    pollfd waiting{socket_, POLLIN, 0};
    if (::poll(&waiting, 1, 50) <= 0) continue;
    const int connection = ::accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) continue;
    workers_.emplace_back([this, connection] {
      answer(connection);
      ::close(connection);
    });
  }
}

bool LoopbackServer::sendAll(int connection, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::send(connection, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

void LoopbackServer::waitForStop() {
  std::unique_lock lock(mutex_);
  stopped_.wait(lock, [this] { return stopping_.load(); });
}

void LoopbackServer::answer(int connection) {
  std::string request;
  char buffer[4096];
  while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
    const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
    if (n <= 0) return;
    request.append(buffer, static_cast<std::size_t>(n));
  }
  // "GET /path?query HTTP/1.1": the route is the path.
  const auto start = request.find(' ') + 1;
  const std::string target = request.substr(start, request.find(' ', start) - start);
  const std::string path = target.substr(0, target.find('?'));
  Route r;
  {
    std::lock_guard lock(mutex_);
    ++counts_[path];
    const auto found = routes_.find(path);
    if (found == routes_.end()) {
      r.reply = Reply::NotFound;
    } else {
      r = found->second;
    }
  }
  const auto head = [](const std::string& status, const std::string& fields) {
    return "HTTP/1.1 " + status + "\r\n" + fields + "Connection: close\r\n\r\n";
  };
  const std::string length = "Content-Length: " + std::to_string(r.body.size()) + "\r\n";
  switch (r.reply) {
    case Reply::Body:
      if (!sendAll(connection, head("200 OK", length))) return;
      for (std::size_t at = 0; at < r.body.size() && !stopping_; at += r.chunk) {
        if (!sendAll(connection, r.body.substr(at, r.chunk))) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(r.pauseMs));
      }
      return;
    case Reply::Chunked: {
      if (!sendAll(connection, head("200 OK", "Transfer-Encoding: chunked\r\n"))) return;
      for (std::size_t at = 0; at < r.body.size() && !stopping_; at += r.chunk) {
        const std::string piece = r.body.substr(at, r.chunk);
        char size[32];
        std::snprintf(size, sizeof size, "%zx\r\n", piece.size());
        if (!sendAll(connection, size + piece + "\r\n")) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(r.pauseMs));
      }
      sendAll(connection, "0\r\n\r\n");
      return;
    }
    case Reply::NotFound:
      sendAll(connection, head("404 Not Found", "Content-Length: 9\r\n") + "not found");
      return;
    case Reply::CutShort:
      sendAll(connection, head("200 OK", length) + r.body.substr(0, r.body.size() / 2));
      return;
    case Reply::Stall:
      if (sendAll(connection, head("200 OK", length) + r.body.substr(0, 10))) waitForStop();
      return;
    case Reply::HugeLength:
      if (sendAll(connection, head("200 OK", "Content-Length: 1000000000000\r\n") + "0123456789"))
        waitForStop();
      return;
    case Reply::Redirect:
      sendAll(connection, head("302 Found", "Location: " + r.location + "\r\nContent-Length: 0\r\n"));
      return;
  }
}

}  // namespace qv::test
