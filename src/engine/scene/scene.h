#pragma once

#include "engine/display/group.h"

namespace tufflo {

/// One screen of the app. The scene is its own view, and its constructor is its create step: it is built
/// anew on every entry and removed, with all that it owns, before the next one is built.
class Scene : public Group {
public:
    using Group::Group;

    /// Before and after the effect that brings the scene in.
    virtual void willShow() {}
    virtual void didShow() {}

    /// Before and after the scene's last picture is taken.
    virtual void willHide() {}
    virtual void didHide() {}

    /// The last call, while the scene is still whole. The end of the app does not make it.
    virtual void destroy() {}
};

}  // namespace tufflo
