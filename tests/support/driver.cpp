/*
 * Runs an app on top of the rig and finds its pictures by sheet frame, so that tests can tap them.
 * A restart replaces the app but not the rig, so references into the old app end there.
 */
#include "support/driver.h"

namespace tufflo::test {

Driver::Driver(BuildSwitches switches, RigOptions options)
    : Rig(switches.GAME_ORIENTATION(), std::move(options)), switches_(std::move(switches)) {
    start();
}

void Driver::start() {
    app_ = std::make_unique<App>(host(), switches_);
    send(SystemEvent::start);
    awaitScene();
}

void Driver::gotoScene(const std::string& name) {
    engine().scenes.gotoScene(name);
    awaitScene();
}

std::vector<Image*> Driver::imagesOf(const SheetFrame& frame) {
    return imagesOf(kit().sheets.cut(frame));
}

Image& Driver::find(const SheetFrame& frame) {
    const std::vector<Image*> images = imagesOf(frame);
    if (images.empty()) {
        throw Fault("The scene \"{}\" shows no frame {} ({} by {}) of {}", sceneName(), frame.number,
                    frame.width, frame.height, kit().sheets.fileName(frame.sheet));
    }
    return *images.back();
}

void Driver::tapButton(const SheetFrame& frame) {
    awaitScene();
    tap(find(frame));
}

void Driver::restart() {
    send(SystemEvent::exit);
    killAndRestart();
}

void Driver::killAndRestart() {
    // The old app has to go first: start() alone would build the new one while the old one still
    // lived.
    app_.reset();
    start();
}

}  // namespace tufflo::test
