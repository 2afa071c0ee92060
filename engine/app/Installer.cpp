/*
 * Holds one process-wide pointer, null until SetCurrent, which replaces it without deleting the
 * old one.
 */
#include "engine/app/Installer.h"

namespace engine {
namespace {
Installer* s_current = nullptr;
}  // namespace

Installer* Installer::Current() { return s_current; }

void Installer::SetCurrent(Installer* installer) { s_current = installer; }

}  // namespace engine
