// SimpleTrigger: a trigger zone that raises an event with the entering object, and another when
// it leaves, for colliders whose object carries one of the listed tags (templates bind them, as
// a car door's near and far). Depends on TpcBehaviour.
#pragma once

#include <string>
#include <vector>

#include "packages/tpc/TpcBehaviour.h"

class Collider;

namespace tpc {

class SimpleTrigger : public TpcBehaviour {
public:
    std::vector<std::string> tagsToDetect{"Player"};
    TpcObjectEvent onTriggerEnter;
    TpcObjectEvent onTriggerExit;

    void OnTriggerEnter(Collider* other) override;
    void OnTriggerExit(Collider* other) override;

private:
    GameObject* Detected(Collider* other) const;
};

}  // namespace tpc
