// Must compile: the game builds on the engine and on itself. Shows the checks that must fail
// fail for the include alone.
#include "engine/app/Engine.h"
#include "game/ui/AddressOpener.h"
