/*
 * Reads the wall clock in milliseconds, from the installed clock function when one is set.
 */
#include "services/boot/AppUtils.h"

#include <chrono>

namespace Quorix::Sdk {

std::int64_t AppUtils::CurrentTimeMiliseconds() {
    if (s_clock) return s_clock();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace Quorix::Sdk
