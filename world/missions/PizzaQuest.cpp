/*
 * Delivery runs in two banner stages. Start places the pickup and hides the customers, PizzaPoint
 * hands over through OnGetPizza, and ActiveCustomer follows after a pause. From then on Update
 * polls the current customer's isDone, advances count and shows the next one. CitizenPizza sets
 * that flag and reports progress to the banner itself. listCustomer and listCitizen are both
 * indexed by count, so they must keep the same length and order.
 */
#include "world/missions/PizzaQuest.h"

#include "engine/physics/Collider.h"
#include "world/GameManager.h"
#include "world/MissionPanel.h"
#include "world/missions/MissionHelpers.h"

namespace {

bool IsPlayer(const Collider* other) {
    return other && other->CompareTag("Player");
}

void ShowPizzaBox(bool shown) {
    GameManager* hub = GameManager::Instance;
    if (hub && hub->pizzaBox) hub->pizzaBox->SetActive(shown);
}

// Lets a missing pickup reach LockOn as null, which LockOn ignores.
Transform* Of(GameObject* g) {
    return g ? g->transform() : nullptr;
}

}  // namespace

void PizzaQuest::DefineClass(ClassDefinition<PizzaQuest>& c) {
    // The Invoke calls below find ActiveCustomer and SelfDestroy by these strings, so a rename has
    // to change both places.
    c.Method("OnGetPizza", &PizzaQuest::OnGetPizza)
        .Method("ActiveCustomer", &PizzaQuest::ActiveCustomer)
        .Method("EndMission", &PizzaQuest::EndMission)
        .Method("SelfDestroy", &PizzaQuest::SelfDestroy)
        .Method("OnShowMission", &PizzaQuest::OnShowMission)
        .Method("OnEndShowMission", &PizzaQuest::OnEndShowMission);
}

void PizzaQuest::Start() {
    listCitizen.clear();
    for (const Ref<Transform>& customer : listCustomer) {
        // A null is stored for a missing customer too. Skipping it would shift the later entries
        // away from their customers.
        listCitizen.emplace_back(customer ? customer->GetComponent<CitizenPizza>() : nullptr);
        if (customer) customer->gameObject()->SetActive(false);
    }
    const missions::Places places =
        missions::PlacesOf(pizzaPointLocations, [](const Ref<Transform>& t) { return t.get(); });
    // Without a location within reach the pickup stays where the template placed it.
    if (const int chosen = missions::NearestEntry(places, missions::HeroPelvisPosition());
        chosen >= 0 && pizzaPoint) {
        const Transform* at = pizzaPointLocations[chosen];
        pizzaPoint->transform()->SetPositionAndRotation(at->position(), at->rotation());
    }
    missions::PointArrow(pizzaPoint);
    missions::LockOn(targetable, Of(pizzaPoint));
    if (MissionPanel* banner = missions::Banner())
        banner->InitMission(kPickupText, kPickupSeconds, false, 0);
    if (pizzaCamera) pizzaCamera->SetActive(false);
}

void PizzaQuest::OnGetPizza() {
    ShowPizzaBox(true);
    if (MissionPanel* banner = missions::Banner()) banner->DoneMissionWithoutReward();
    missions::PointArrow(nullptr);
    missions::ClearLockOn();
    // During the pause isCustomerShow is still false, so Update does not yet look at customers.
    Invoke("ActiveCustomer", kCustomerPause);
}

void PizzaQuest::ActiveCustomer() {
    // With no customers this block is skipped, the delivery stage opens with a total of 0, and the
    // next Update ends it as a success.
    if (count < static_cast<int>(listCustomer.size()) && listCustomer[count]) {
        Transform* customer = listCustomer[count];
        const missions::Places spots =
            missions::PlacesOf(listCustomerPoints, [](const Ref<Transform>& t) { return t.get(); });
        // Without a free spot within reach the customer stands where the template placed it.
        if (const int spot = missions::NearestEntry(spots, missions::HeroPelvisPosition());
            spot >= 0) {
            const Transform* at = listCustomerPoints[spot];
            customer->SetPositionAndRotation(at->position(), at->rotation());
            // The index fits the list directly because PlacesOf keeps an empty entry for each
            // missing spot. Erasing moves the later spots down, so the places are rebuilt on each
            // call.
            listCustomerPoints.erase(listCustomerPoints.begin() + spot);
        }
        customer->gameObject()->SetActive(true);
        missions::PointArrow(customer->gameObject());
        missions::LockOn(targetable, customer);
    }
    // Later customers arrive with count above 0 and leave the open stage alone, so one
    // kDeliverySeconds span covers them all.
    if (count == 0)
        if (MissionPanel* banner = missions::Banner())
            banner->InitMission(kDeliveryText, kDeliverySeconds, true,
                                static_cast<int>(listCustomer.size()));
    isCustomerShow = true;
}

void PizzaQuest::Update() {
    if (!isCustomerShow || isDone) return;
    // With three customers, serving the third raises count to 3 in one Update, and the following
    // Update finds 3 >= 3 and ends the quest.
    if (count >= static_cast<int>(listCitizen.size())) {
        isDone = true;
        if (MissionPanel* banner = missions::Banner()) banner->DoneMission(true);
        ShowPizzaBox(false);
        missions::PointArrow(nullptr);
        // The object stays for the delay, and isDone keeps Update from ending the quest again
        // meanwhile.
        Invoke("SelfDestroy", kDestroyDelay);
        return;
    }
    // A customer without a CitizenPizza is never served: the countdown ends the mission.
    const Ref<CitizenPizza>& citizen = listCitizen[count];
    if (!citizen || !citizen->isDone) return;
    // Cleared before moving on, so the arrow does not stay on a served customer when the next
    // entry is missing or there is none.
    missions::PointArrow(nullptr);
    ++count;
    if (count < static_cast<int>(listCitizen.size())) ActiveCustomer();
}

// Ends at once, without the banner's success call or the delay.
void PizzaQuest::EndMission() {
    ShowPizzaBox(false);
    Object::Destroy(gameObject());
}

void PizzaQuest::SelfDestroy() {
    Object::Destroy(gameObject());
}

void PizzaQuest::OnShowMission() {
    if (MissionPanel* banner = missions::Banner())
        banner->InitMission(kPickupText, kPickupSeconds, false, 0);
    GameManager* hub = GameManager::Instance;
    if (hub && hub->missionCamera) hub->missionCamera->SetActive(true);
    if (pizzaCamera) pizzaCamera->SetActive(true);
}

void PizzaQuest::OnEndShowMission() {
    GameManager* hub = GameManager::Instance;
    if (hub && hub->missionCamera) hub->missionCamera->SetActive(false);
    if (pizzaCamera) pizzaCamera->SetActive(false);
}

void PizzaPoint::OnTriggerEnter(Collider* other) {
    if (!IsPlayer(other)) return;
    // Hidden before the hand-over. OnGetPizza has no guard of its own, so a second call would
    // queue ActiveCustomer again.
    gameObject()->SetActive(false);
    if (controller) controller->OnGetPizza();
    // The effect appears where the toucher stands, not at the pickup.
    missions::SpawnBuff(other->transform()->position());
}

void CitizenPizza::Start() {
    _animator = GetComponent<Animator>();
}

void CitizenPizza::OnTriggerEnter(Collider* other) {
    // Without the isDone test, touching a served customer again would add to the banner's count.
    if (!IsPlayer(other) || isDone) return;
    isDone = true;
    if (_animator) _animator->Play(kServedState);
    missions::SpawnBuff(transform()->position());
    if (MissionPanel* banner = missions::Banner()) banner->UpdateProcess();
    if (indicator) indicator->SetActive(false);
    // Faces the toucher in yaw only: a toucher above or below does not tilt the customer.
    transform()->LookAt(other->transform()->position(), Vector3::up);
    // Angles of (20, 135, 0) after LookAt become (0, 135, 0).
    transform()->rotation(Quaternion::Euler(0, transform()->eulerAngles().y, 0));
}
