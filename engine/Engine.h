// Engine runtime entry point (placeholder until the runtime lands).
#pragma once
namespace engine_boot {
int Version();
}
