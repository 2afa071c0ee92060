/*
 * Holds one process-wide pointer, null until Install, which replaces it without deleting the old
 * one.
 */
#include "engine/app/Sharer.h"

namespace engine {
namespace {
Sharer* s_installed = nullptr;
}  // namespace

Sharer* Sharer::Installed() { return s_installed; }

void Sharer::Install(Sharer* sharer) { s_installed = sharer; }

}  // namespace engine
