// Must not compile: the engine knows nothing of its backends.
#include "platform/headless/HeadlessBackend.h"
