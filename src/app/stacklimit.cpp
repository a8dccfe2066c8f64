/*
 * Raises the soft stack limit towards 512 MB and leaves a higher or unlimited one alone.
 */
#include "app/stacklimit.h"

#include <algorithm>

#include <sys/resource.h>

namespace {
constexpr rlim_t kWanted = rlim_t(512) << 20;
} // namespace

void RaiseStackLimit()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_STACK, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
        limit.rlim_cur >= kWanted)
        return;
    // A hard limit of 64 MB gives 64 MB; an unlimited one gives 512 MB.
    limit.rlim_cur = limit.rlim_max == RLIM_INFINITY ? kWanted : std::min(kWanted, limit.rlim_max);
    setrlimit(RLIMIT_STACK, &limit);
}
