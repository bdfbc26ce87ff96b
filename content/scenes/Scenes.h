// The builders of the content's scenes, one source file each. Depends on the engine.
#pragma once

namespace content::scenes {

void BuildFirstScene();
void BuildMenuScene();
void BuildNightScene();

}  // namespace content::scenes
