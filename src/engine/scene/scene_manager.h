#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/scene.h"

namespace tufflo {

/// How one scene gives way to the next.
struct SceneEffect {
    enum class Kind { none, fade, crossFade };
    static constexpr Millis kDefaultTime = 500ms;

    Kind kind = Kind::none;
    Millis time{};

    /// Out to the background and in again.
    static constexpr SceneEffect fade(Millis time = kDefaultTime) { return {Kind::fade, time}; }
    static constexpr SceneEffect crossFade(Millis time = kDefaultTime) { return {Kind::crossFade, time}; }
};

/// Knows the scenes by name and keeps one of them on the stage.
class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Scene>(Stage&)>;

    explicit SceneManager(Stage& stage);

    void define(std::string name, Factory factory);

    /// Only asks for the change, which is made once the present event is over; the last request wins.
    /// Touches are ignored while the effect runs. A change without an effect goes on under one that is still
    /// running. Throws a Fault when no scene has that name.
    void gotoScene(const std::string& name, SceneEffect effect = {});

    /// Makes the change that was asked for, and any that the new scene asks for in turn.
    void serveRequests();

    Scene* current() const { return current_.get(); }
    /// During a scene's constructor, already its own name.
    const std::string& currentName() const { return currentName_; }
    const std::string& previousName() const { return previousName_; }
    bool changing() const { return request_ || curtain_; }

private:
    struct Request {
        std::string name;
        SceneEffect effect;
    };

    void change(const Request& request);
    void reveal();
    void runEffect(SceneEffect effect);
    void finishShowing();

    Stage& stage_;
    Group& layer_;
    std::map<std::string, Factory> factories_;
    std::optional<Request> request_;
    Handle<Scene> current_;
    bool showing_ = false;  ///< the current scene still awaits its `didShow`
    std::string currentName_;
    std::string previousName_;
    Handle<Group> curtain_;  ///< lies over the new scene while an effect runs
};

}  // namespace tufflo
