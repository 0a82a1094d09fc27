#pragma once

#include <memory>
#include <string>
#include <utility>

#include "kit/kit.h"
#include "services/services.h"

namespace tufflo {

/// A family of games while it runs. It defines its scenes when it is made, and holds whatever they pass on to
/// each other; every scene is given its family.
class GameFamily {
public:
    GameFamily(Kit& kit, Services& services) : kit(kit), services(services) {}
    GameFamily(const GameFamily&) = delete;
    virtual ~GameFamily() = default;

    Kit& kit;
    Services& services;

protected:
    /// From now on that name makes an `S(stage, family, options...)`.
    template <class S>
    void define(const std::string& name, auto& family, auto... options) {
        kit.engine.scenes.define(name, [&family, options...](Stage& stage) {
            return std::make_unique<S>(stage, family, options...);
        });
    }
};

}  // namespace tufflo
