// ProcessReset: one call that puts every piece of process-wide state (engine services,
// singletons, the simulated SDKs' flags) back as a fresh process starts. Each unit that keeps
// such state registers its reset beside that state; test programs run them all before and after
// every test (tests/support). The game's own paths never call it. Depends on nothing.
#pragma once

#include <functional>
#include <string>
#include <vector>

class ProcessReset {
public:
    // Teardown resets run first, while every other piece of state is still as the test left
    // it (the engine shuts down there: components' OnDestroy still reach their singletons).
    enum class Stage { Teardown, State };

    // A State reset touches only its own state: the engine is down by then, and reaching its
    // objects or time would boot a new one. Registers at static initialisation, beside the
    // state it resets:
    //     const ProcessReset::Entry kReset{"AdsManager", [] { ... }};
    struct Entry {
        Entry(const char* name, std::function<void()> reset, Stage stage = Stage::State);
    };

    static void Register(const char* name, std::function<void()> reset, Stage stage = Stage::State);
    // Teardown resets, then the others, each in registration order.
    static void RunAll();
    // The registered names, in the order RunAll runs them.
    static std::vector<std::string> Names();
};
