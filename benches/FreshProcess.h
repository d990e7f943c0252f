#pragma once
// Runs a measurement in a child process forked from the benchmark, so that every
// iteration starts from the same fresh state: nothing that an earlier iteration or
// benchmark loaded, cached, allocated or left to the GL driver can speed it up or slow
// it down. The child reports its figures (seconds, or any numbers) through a pipe.
// The parent must not hold a GL context or an audio device when it forks.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace bench {

// The numbers the function returns in the child; empty when the child failed.
inline std::vector<double> inFreshProcess(const std::function<std::vector<double>()>& measure) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) return {};
  if (pid == 0) {
    close(fds[0]);
    std::vector<double> figures = measure();
    const ssize_t bytes = static_cast<ssize_t>(figures.size() * sizeof(double));
    const bool sent = write(fds[1], figures.data(), static_cast<size_t>(bytes)) == bytes;
    close(fds[1]);
    _exit(sent ? 0 : 1);  // no static teardown: the parent's objects are not the child's
  }
  close(fds[1]);
  std::vector<double> figures;
  double value;
  while (read(fds[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value)) figures.push_back(value);
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  return figures;
}

}  // namespace bench
