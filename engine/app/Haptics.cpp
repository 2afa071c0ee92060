/*
 * Keeps one process-wide pointer that starts null. Pulse and Available test it first, so with
 * nothing installed they do nothing and return false.
 */
#include "engine/app/Haptics.h"

namespace engine {
namespace {

Haptics* s_installed = nullptr;

}  // namespace

Haptics* Haptics::Installed() { return s_installed; }

void Haptics::Install(Haptics* haptics) { s_installed = haptics; }

void Haptics::Pulse(int milliseconds) {
    if (s_installed) s_installed->Vibrate(milliseconds);
}

bool Haptics::Available() { return s_installed && s_installed->CanVibrate(); }

}  // namespace engine
