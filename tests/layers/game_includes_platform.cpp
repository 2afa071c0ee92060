// Must not compile: game code never includes a backend.
#include "platform/headless/HeadlessBackend.h"
