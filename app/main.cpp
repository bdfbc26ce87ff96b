// herocity: the game's headless runner. All logic lives in app_runner (app/src).
#include "app/src/Runner.h"

int main(int argc, char** argv) {
    return app::Main(argc, argv);
}
