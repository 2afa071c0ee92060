// Must not compile: a backend serves the engine, not the game.
#include "game/ui/AddressOpener.h"
