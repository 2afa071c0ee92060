/*
 * Keeps one launcher pointer for the whole process; installing another replaces it, nullptr clears
 * it.
 */
#include "engine/app/AddressLauncher.h"

namespace engine {
namespace {

AddressLauncher* s_installed = nullptr;

}  // namespace

AddressLauncher* AddressLauncher::Installed() { return s_installed; }

void AddressLauncher::Install(AddressLauncher* launcher) { s_installed = launcher; }

}  // namespace engine
