#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "engine/display/node.h"

namespace tufflo {

/// A node that owns others and draws them, the first at the back, in its own space.
class Group : public Node {
public:
    using Node::Node;
    ~Group() override;

    /// Makes a `T(stage, arguments...)` in front of the other children.
    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        return static_cast<T&>(adopt(std::make_unique<T>(stage(), std::forward<Arguments>(arguments)...)));
    }

    template <class T, class... Arguments>
    T& addAt(Vec2 place, Arguments&&... arguments) {
        T& node = add<T>(std::forward<Arguments>(arguments)...);
        node.position = place;
        return node;
    }

    /// A node given to a group that has been removed is removed with it.
    Node& adopt(std::unique_ptr<Node> node);

    /// Moves a node here from wherever it is: in front of the other children, or to a place among them.
    void insert(Node& node) { insert(node, children_.size()); }
    void insert(Node& node, std::size_t index);

    void removeChildren();

    /// Adding or removing a child while walking this list is the one thing that is not safe.
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }

    /// Calls `visit` with every node in the group, however deep, back to front.
    void forEachDescendant(const std::function<void(Node&)>& visit) const;

    Rect bounds() const override;

protected:
    void paint(Painter& painter, const Placement& placement) const override;
    bool hit(Vec2 point, std::vector<Node*>& hits) override;
    void retire() override;

    /// Orders the children by a key, lowest at the back, keeping the order of equals. It allocates nothing,
    /// and costs next to nothing when few are out of place, as from one frame to the next.
    void sortChildrenBy(const auto& key) {
        for (auto next = children_.begin(); next != children_.end(); ++next) {
            const auto own = key(**next);
            auto place = next;
            while (place != children_.begin() && own < key(**(place - 1))) --place;
            std::rotate(place, next, next + 1);
        }
    }

private:
    friend class Node;
    std::unique_ptr<Node> release(Node& child);

    std::vector<std::unique_ptr<Node>> children_;
};

/// A group that shows, and takes touches in, only a rectangle around its origin.
class Container : public Group {
public:
    Container(Stage& stage, Vec2 size) : Group(stage), size(size) {}

    Vec2 size;

    Rect bounds() const override { return Rect::around({}, size); }

protected:
    void paint(Painter& painter, const Placement& placement) const override;
    bool hit(Vec2 point, std::vector<Node*>& hits) override;
};

}  // namespace tufflo
