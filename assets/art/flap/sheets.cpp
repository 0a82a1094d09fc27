/*
 * Finds the sheet that a frame names, by composing its file name, and passes the drawing on to it,
 * so that callers deal in frames and not in files.
 */
#include "art/flap/sheets.h"

namespace tufflo::art::flap {

namespace {

Sheet& sheetOf(Portfolio& portfolio, const SheetName& name) {
    const std::string kind = name.place == SheetPlace::interface ? "UI"
                             : name.place == SheetPlace::world   ? "WD"
                                                                 : "GP";
    return portfolio.sheet("_imgZG/ZGsh" + kind + std::string(name.suffix) + ".png");
}

}  // namespace

void addPicture(Portfolio& portfolio, const SheetFrame& frame, Drawing drawing) {
    sheetOf(portfolio, frame.sheet).draw(frame, std::move(drawing));
}

void addPictures(Portfolio& portfolio, const FrameRun& run,
                 const std::function<void(const Canvas&, int)>& drawing) {
    // The whole run goes on the sheet of its first frame.
    sheetOf(portfolio, run.first.sheet).draw(run, drawing);
}

}  // namespace tufflo::art::flap
