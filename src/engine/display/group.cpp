/*
 * Keeps a group's children in one owning list that is painted first to last and hit-tested last to
 * first. A node enters through adopt and leaves through release, which keep parent_ in step with
 * the list; insert is the two in turn. Retiring a group also retires what it holds, without yet
 * freeing it.
 */
#include "engine/display/group.h"

#include <algorithm>
#include <ranges>

#include "engine/render/painter.h"

namespace tufflo {

Group::~Group() {
    // Like the members of a class, later children may rely on earlier ones.
    while (!children_.empty()) children_.pop_back();
}

Node& Group::adopt(std::unique_ptr<Node> node) {
    node->parent_ = this;
    if (!alive()) node->retire();
    return *children_.emplace_back(std::move(node));
}

// The index counts places once the node is out of its old group, so moving a to 1 in a, b, c gives
// b, a, c. Clamping covers a move within one group, where the size passed in is one too large.
void Group::insert(Node& node, std::size_t index) {
    if (!node.alive()) return;
    adopt(node.parent_->release(node));
    const auto last = children_.end() - 1;
    std::rotate(children_.begin() + std::min(index, children_.size() - 1), last, children_.end());
}

std::unique_ptr<Node> Group::release(Node& child) {
    const auto found = std::ranges::find(children_, &child, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> released = std::move(*found);
    children_.erase(found);
    child.parent_ = nullptr;
    return released;
}

// Nodes in a removed group are dead and their remove() does nothing, so without the alive() test
// the loop would not end.
void Group::removeChildren() {
    while (alive() && !children_.empty()) children_.back()->remove();
}

void Group::retire() {
    Node::retire();
    for (const auto& child : children_) child->retire();
}

void Group::forEachDescendant(const std::function<void(Node&)>& visit) const {
    for (const auto& child : children_) {
        visit(*child);
        if (const auto* group = dynamic_cast<const Group*>(child.get())) group->forEachDescendant(visit);
    }
}

Rect Group::bounds() const {
    Rect all;
    for (const auto& child : children_) all = all.united(child->transform()(child->bounds()));
    return all;
}

void Group::paint(Painter& painter, const Placement& placement) const {
    for (const auto& child : children_) child->draw(painter, placement);
}

bool Group::hit(Vec2 point, std::vector<Node*>& hits) {
    const std::size_t before = hits.size();
    for (const auto& child : std::views::reverse(children_)) child->gatherHits(point, hits);
    return hits.size() > before;
}

void Container::paint(Painter& painter, const Placement& placement) const {
    painter.clipped(placement.transform(bounds()), [&] { Group::paint(painter, placement); });
}

bool Container::hit(Vec2 point, std::vector<Node*>& hits) {
    return bounds().contains(point) && Group::hit(point, hits);
}

}  // namespace tufflo
