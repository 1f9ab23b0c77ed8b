/*
 * Keeps a tree in which parents own their children and children point back, a link that AddChild
 * and Detach maintain together. Destroy only marks a node and flags its ancestors; SweepDestroyed
 * later follows those flags and frees it, so pointers to it hold until then. Boxes are not cached:
 * each request works them out from anchors, pivot, offsets and scale, starting at the root area.
 */
#include "platform/ui/Node.h"

#include <algorithm>

#include "platform/RenderFrame.h"
#include "platform/ui/Animator.h"

namespace Velmora::UI {
namespace {
Vec2 rootSize{Render::kDesignWidth, Render::kDesignHeight};

// Looks through all direct children before going deeper, so a later child wins over a grandchild
// of the same name under an earlier one. Destroyed nodes are skipped with everything below them.
Node* FindByName(const Node& node, std::string_view name) {
    for (const auto& child : node.Children()) {
        if (child->IsDestroyed()) continue;
        if (child->Name() == name) return child.get();
    }
    for (const auto& child : node.Children()) {
        if (child->IsDestroyed()) continue;
        if (Node* found = FindByName(*child, name)) return found;
    }
    return nullptr;
}
}  // namespace

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() = default;

Vec2 Node::RootSize() { return rootSize; }
void Node::SetRootSize(Vec2 size) { rootSize = size; }

std::string Node::Path() const {
    if (parent_ == nullptr) return name_;
    return parent_->Path() + "/" + name_;
}

// Takes ownership of a child that must not be null and puts it last, on top of its siblings.
Node& Node::AddChild(std::unique_ptr<Node> child) {
    child->parent_ = this;
    // A branch that still holds destroyed nodes brings them along to be swept here.
    if (child->destroyed_ || child->destroyedBelow_) MarkDestroyedBelow();
    children_.push_back(std::move(child));
    return *children_.back();
}

// Hands ownership back to the caller. A node that is not a direct child gives null and leaves the
// tree as it was.
std::unique_ptr<Node> Node::Detach(Node& child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<Node> out = std::move(*it);
    children_.erase(it);
    out->parent_ = nullptr;
    return out;
}

void Node::Destroy() {
    // A repeated call must not raise destroyedCount_ again.
    if (destroyed_) return;
    destroyed_ = true;
    ++destroyedCount_;
    if (parent_ != nullptr) parent_->MarkDestroyedBelow();
    visible_ = false;
    // Stop this node's and its descendants' timers, tweens and animations now.
    std::vector<Node*> stack{this};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        n->CancelAll();
        // Descendants are only cancelled, not marked: their own destroyed_ stays false, and they
        // are freed along with this node.
        for (auto& c : n->children_) stack.push_back(c.get());
    }
}

void Node::MarkDestroyedBelow() {
    // Flags the whole chain up to the root, because a sweep starting there turns back at the first
    // node without the flag.
    for (Node* n = this; n != nullptr; n = n->parent_) n->destroyedBelow_ = true;
}

void Node::SweepDestroyed() {
    // Walking every tree after each Destroy() was a part of every frame in which a number popped.
    if (!destroyedBelow_) return;
    destroyedBelow_ = false;
    // Frees each destroyed child with its subtree, so the loop below visits survivors only. The
    // node the sweep starts on is not removed, even if it is destroyed itself.
    std::erase_if(children_, [](const auto& c) { return c->destroyed_; });
    for (auto& c : children_) c->SweepDestroyed();
}

void Node::MoveToFront() {
    if (parent_ == nullptr) return;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == this; });
    if (it == siblings.end()) return;
    // Rotating keeps the order of the others: moving B in A B C D gives A C D B.
    std::rotate(it, it + 1, siblings.end());
}

void Node::MoveToBack() {
    if (parent_ == nullptr) return;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == this; });
    if (it == siblings.end()) return;
    // Moving C in A B C D gives C A B D.
    std::rotate(siblings.begin(), it, it + 1);
}

Node* Node::Find(std::string_view path) {
    // A bare name is searched for in the whole subtree, while in a path each part must be a direct
    // child of the one before. The first live match is taken, with no return to try a sibling of
    // the same name.
    if (path.find('/') == std::string_view::npos) return FindByName(*this, path);
    Node* at = this;
    while (!path.empty() && at != nullptr) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        Node* next = nullptr;
        for (const auto& child : at->children_) {
            if (!child->destroyed_ && child->name_ == part) {
                next = child.get();
                break;
            }
        }
        at = next;
    }
    return at;
}

void Node::Place(Vec2 anchor, Vec2 position, Vec2 size) {
    // Sharing one value pins matching points: with {1, 1} the node's bottom right corner sits on
    // its parent's, moved by `position`.
    anchorMin_ = anchorMax_ = pivot_ = anchor;
    position_ = position;
    size_ = size;
}

void Node::Stretch(float left, float top, float right, float bottom) {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    pivot_ = {0.5f, 0.5f};
    // Size is added to the anchored extent, so insets count negative. Insets of 16 left and right
    // give -32, which makes a node 268 wide in a parent of 300.
    size_ = {-(left + right), -(top + bottom)};
    // Unequal insets shift the centre by half their difference: 20 left and 0 right move it 10 to
    // the right.
    position_ = {(left - right) / 2, (top - bottom) / 2};
}

void Node::StretchHeight(float top, float bottom) {
    anchorMin_.y = 0;
    anchorMax_.y = 1;
    pivot_.y = 0.5f;
    size_.y = -(top + bottom);
    position_.y = (top - bottom) / 2;
}

LayoutBox Node::BoxIn(const LayoutBox& parent) const {
    // Local rectangle inside the parent's unscaled size, then through the parent's placement.
    const float ax0 = parent.size.x * anchorMin_.x, ax1 = parent.size.x * anchorMax_.x;
    const float ay0 = parent.size.y * anchorMin_.y, ay1 = parent.size.y * anchorMax_.y;
    const float w = ax1 - ax0 + size_.x;
    const float h = ay1 - ay0 + size_.y;
    const Vec2 pivotPoint{ax0 + (ax1 - ax0) * pivot_.x + position_.x + animationOffset_.x,
                          ay0 + (ay1 - ay0) * pivot_.y + position_.y + animationOffset_.y};
    // Scaling about the pivot: a node of width 100 and scale 2, centred in a parent of width 200,
    // has its pivot at 100 and its origin at 100 - 100 × 0.5 × 2 = 0.
    const Vec2 localOrigin{pivotPoint.x - w * pivot_.x * scale_, pivotPoint.y - h * pivot_.y * scale_};
    LayoutBox box;
    box.origin = parent.origin + localOrigin * parent.scale;
    box.scale = parent.scale * scale_;
    // Stays unscaled, since children anchor to this size and the scale travels separately;
    // multiplying it in here would apply it twice.
    box.size = {w, h};
    return box;
}

// Walks up to the root on every call, so the cost grows with the node's depth.
LayoutBox Node::Box() const {
    if (parent_ == nullptr) {
        LayoutBox area;
        area.size = rootSize;
        return BoxIn(area);
    }
    return BoxIn(parent_->Box());
}

// One hidden ancestor is enough to hide the branch, which is how Destroy hides descendants by
// clearing visible_ on a single node.
bool Node::VisibleInHierarchy() const {
    for (const Node* n = this; n != nullptr; n = n->parent_) {
        if (!n->visible_) return false;
    }
    return true;
}

bool Node::InteractableInHierarchy() const {
    for (const Node* n = this; n != nullptr; n = n->parent_) {
        if (!n->interactable_) return false;
    }
    return true;
}

Animator& Node::Animations() {
    if (!animator_) animator_ = std::make_unique<Animator>(*this);
    return *animator_;
}

void Node::Draw(DrawContext&, const LayoutBox&) {}

std::string Node::DisplayText() const { return {}; }

std::string Node::Describe() const { return "Node"; }

}  // namespace Velmora::UI
