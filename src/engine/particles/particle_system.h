#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/random.h"
#include "engine/particles/particle_type.h"

namespace tufflo {

/// A scene's particle types by name, shared by its emitters. It has its own source of chance, so that what is
/// only for show never changes the course of a game.
class ParticleSystem {
public:
    /// A name that is taken keeps its first type, which particles may be using.
    void define(std::string name, NamedParticleType type) {
        types_.emplace(std::move(name), std::move(type));
    }

    /// Null for a name that has not been defined.
    const NamedParticleType* find(std::string_view name) const {
        const auto found = types_.find(name);
        return found == types_.end() ? nullptr : &found->second;
    }

    /// How many particles there are, and the most that there have been.
    int count() const { return count_; }
    int maxCount() const { return maxCount_; }

private:
    friend class Emitter;

    void counted(int change) {
        count_ += change;
        maxCount_ = std::max(maxCount_, count_);
    }

    std::map<std::string, NamedParticleType, std::less<>> types_;
    Random random_{1};
    int count_ = 0;
    int maxCount_ = 0;
};

}  // namespace tufflo
