// MeshRenderer: the renderer of a solid model (state only: no mesh is drawn; its bounds are
// what the content sets). Depends on engine/fx/Renderer.h.
#pragma once

#include "engine/fx/Renderer.h"

class MeshRenderer final : public Renderer {};
