/*
 * Runs a coroutine one step and rethrows, once, what that step threw.
 */
#include "platform/frame/routine.h"

namespace qs {

void Routine::resume() {
    handle_.resume();
    if (auto error = std::exchange(handle_.promise().error, nullptr)) std::rethrow_exception(error);
}

}  // namespace qs
