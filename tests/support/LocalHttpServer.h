/*
 * Binds a loopback TCP socket to a port the system picks, and a background thread accepts one
 * connection at a time. It reads the request, records its first line and body under the mutex,
 * then sends the fixed status and body with "Connection: close". The destructor sets the stop flag
 * and shuts the listening socket down, so the blocked accept fails and the thread ends before the
 * join.
 */
#pragma once
// A one-thread HTTP server on 127.0.0.1 for tests of URL loading: it answers each
// request with the status and body given, and records what it was sent (request line
// and body). Requests are read until the body announced by Content-Length is in.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class LocalHttpServer {
 public:
  struct Request {
    std::string line;  // "GET /path HTTP/1.1"
    std::string body;
  };

  explicit LocalHttpServer(std::string answer, int status = 200) : answer_(std::move(answer)), status_(status) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    // sin_port stays 0, so bind takes a free port, which getsockname reads back into port_.
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(fd_, 8);
    socklen_t len = sizeof addr;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { serve(); });
  }
  ~LocalHttpServer() {
    stop_ = true;
    ::shutdown(fd_, SHUT_RDWR);
    ::close(fd_);
    thread_.join();
  }

  std::string url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  std::vector<Request> requests() {
    std::lock_guard<std::mutex> lock(m_);
    return requests_;
  }

 private:
  void serve() {
    while (!stop_) {
      int c = ::accept(fd_, nullptr, nullptr);
      // After shutdown in the destructor accept fails here, which ends the thread.
      if (c < 0) return;
      std::string in;
      char buf[4096];
      size_t headerEnd = std::string::npos, need = 0;
      for (;;) {
        ssize_t n = ::recv(c, buf, sizeof buf, 0);
        if (n <= 0) break;
        in.append(buf, static_cast<size_t>(n));
        // The header end is looked for only until found; Content-Length counts only if it appears
        // before it, spelled exactly this way.
        if (headerEnd == std::string::npos && (headerEnd = in.find("\r\n\r\n")) != std::string::npos) {
          auto at = in.find("Content-Length: ");
          need = at < headerEnd ? std::stoul(in.substr(at + 16)) : 0;
        }
        // With the blank line at index 100 and Content-Length 5, reading stops at 109 bytes.
        if (headerEnd != std::string::npos && in.size() >= headerEnd + 4 + need) break;
      }
      {
        std::lock_guard<std::mutex> lock(m_);
        requests_.push_back(
            {in.substr(0, in.find("\r\n")), headerEnd == std::string::npos ? "" : in.substr(headerEnd + 4)});
      }
      // The reason phrase is always "X"; only the status number varies.
      std::string out = "HTTP/1.1 " + std::to_string(status_) +
                        " X\r\nContent-Length: " + std::to_string(answer_.size()) + "\r\nConnection: close\r\n\r\n" +
                        answer_;
      ::send(c, out.data(), out.size(), MSG_NOSIGNAL);
      ::close(c);
    }
  }

  std::string answer_;
  int status_;
  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::mutex m_;
  std::vector<Request> requests_;
  std::thread thread_;
};

}  // namespace testing_support
