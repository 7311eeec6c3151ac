#pragma once

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace mb::test {

// The number of a process that has ended: what a killed run's pid is to
// those that come after it.
inline pid_t endedProcess()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

} // namespace mb::test
