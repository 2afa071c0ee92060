#include "engine/core/Event.h"

#include <string>

namespace engine::detail {

void ReportHandlerError(const char* what) { Log::Error(std::string("event handler failed: ") + what); }

unsigned long long NextHandlerToken() {
    static unsigned long long next = 0;
    return ++next;
}

}  // namespace engine::detail
