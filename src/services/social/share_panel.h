#pragma once

#include <functional>

#include "engine/display/group.h"

namespace tufflo {

class Kit;

/// The modal panel with a button for each way to share. It stays open until Close is pressed.
class SharePanel : public Group {
public:
    using Action = std::function<void()>;
    /// A button without an action is grey.
    struct Actions {
        Action twitter;
        Action mail;
        Action sms;
    };

    SharePanel(Stage& stage, Kit& kit, const Actions& actions);

private:
    void close();
};

}  // namespace tufflo
