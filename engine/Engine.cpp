/*
 * Reports a fixed version number, 1, for the engine runtime.
 */
#include "engine/Engine.h"
namespace engine_boot {
int Version() { return 1; }
}
