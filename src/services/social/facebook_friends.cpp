#include "services/social/facebook_friends.h"

#include "engine/net/url.h"
#include "engine/render/picture_library.h"
#include "frames/theme.h"
#include "kit/kit.h"
#include "kit/sheet_button.h"

namespace tufflo {
namespace {

constexpr Vec2 kPictureSize{50, 50};
constexpr float kIconScale = 0.75F;

std::filesystem::path pictureFile(const Device& device, int place) {
    return device.temporaryFolder / fmt::format("fbfrd{}.png", place);
}

}  // namespace

void fetchFriendPicture(Kit& kit, const FacebookUser& user, int place, Network::Completion completion) {
    Device& device = kit.engine.device;
    const std::string& host = kit.switches.configuration.facebookGraphHost;
    // Or, should this download fail, the friend would wear the face of whoever held the place before.
    std::error_code ignored;
    std::filesystem::remove(pictureFile(device, place), ignored);
    device.network().request({.url = fmt::format("{}/{}/picture", host, percentEncode(user.id)),
                              .saveAs = pictureFile(device, place)},
                             std::move(completion));
}

Node& addFriendPicture(Kit& kit, Group& parent, int place, Vec2 position) {
    const auto picture = kit.engine.stage.pictures().tryRead(pictureFile(kit.engine.device, place));
    if (!picture) return addFriendIcon(kit, parent, ThemeButton::friendPlaceholder, position);
    Image& image = parent.addAt<Image>(position, picture);
    image.setSize(kPictureSize);
    return image;
}

Node& addFriendIcon(Kit& kit, Group& parent, const SheetFrame& icon, Vec2 position) {
    Image& image = genImageKBL(kit, parent, icon, position);
    image.setScale(kIconScale);
    return image;
}

}  // namespace tufflo
