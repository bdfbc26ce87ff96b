/*
 * One shared pointer owns the installed extension; Install and the process reset release it, so
 * fetch the pointer from Installed anew instead of storing it.
 */
#include "packages/tpc/ControllerExtension.h"

#include "engine/system/ProcessReset.h"

namespace tpc {
namespace {

std::shared_ptr<ControllerExtension> g_extension;

const ProcessReset::Entry kProcessReset{"tpc::ControllerExtension", [] { g_extension.reset(); }};

}  // namespace

void ControllerExtension::Install(std::shared_ptr<ControllerExtension> extension) {
    g_extension = std::move(extension);
}

ControllerExtension* ControllerExtension::Installed() {
    return g_extension.get();
}

bool ControllerExtension::Take(ExtensionKey key) {
    return g_extension && g_extension->TakeKey(key);
}

}  // namespace tpc
