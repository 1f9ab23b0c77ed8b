#pragma once
// A node of the retained 2D tree. Nodes are laid out in design units (750 × 1334, y down) like a
// rectangle inside its parent: anchors (fractions of the parent's rectangle), a pivot, a position
// offset and a size added to the anchored extent. A node scales itself and its children about its
// pivot. Nodes have names; Find() takes a name or a "a/b/c" path.
//
// Destroy() hides a node and stops its frame work at once; it leaves the tree at the next sweep,
// at the end of the frame, so a control may destroy its own pop-up from inside its click handler.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/Owner.h"

namespace Velmora::UI {

class Animator;
class DrawContext;

// Where a node sits on screen: a local point p maps to origin + p × scale.
struct LayoutBox {
    Vec2 origin;
    float scale = 1;
    Vec2 size;
    Rect WorldRect() const { return {origin.x, origin.y, size.x * scale, size.y * scale}; }
    Vec2 ToLocal(Vec2 world) const { return {(world.x - origin.x) / scale, (world.y - origin.y) / scale}; }
};

struct PointerData {
    int pointerId = 0;
    Vec2 position;       // design units
    Vec2 pressPosition;  // where the pointer went down
    Vec2 delta;          // since the previous event of this pointer
};

class Node : public Owner {
public:
    explicit Node(std::string name = {});
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Node* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
    // The path from the root of this node's tree, "Root/Panel/OKButton".
    std::string Path() const;

    // Creates a child of type T with the given name (T's constructor takes the name first).
    template <class T = Node, class... Args>
    T& Add(std::string name, Args&&... args) {
        auto child = std::make_unique<T>(std::move(name), std::forward<Args>(args)...);
        T& ref = *child;
        AddChild(std::move(child));
        return ref;
    }
    Node& AddChild(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach(Node& child);
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }
    // Removes destroyed nodes below this one. Only the branches that hold one are walked.
    void SweepDestroyed();
    // Counts every Destroy() of the process, so a tree need not be walked when nothing went.
    static uint64_t DestroyedCount() { return destroyedCount_; }
    void MoveToFront();  // last sibling: drawn on top
    void MoveToBack();   // first sibling: drawn below the others

    // A descendant (not this node) by "a/b" path relative to this node, or by name, depth first.
    // Destroyed nodes are not found.
    Node* Find(std::string_view pathOrName);
    template <class T>
    T* FindAs(std::string_view pathOrName) {
        return dynamic_cast<T*>(Find(pathOrName));
    }

    // Layout.
    void SetAnchors(Vec2 min, Vec2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    void SetAnchor(Vec2 both) { SetAnchors(both, both); }
    void SetPivot(Vec2 pivot) { pivot_ = pivot; }
    void SetPosition(Vec2 position) { position_ = position; }
    void SetSize(Vec2 size) { size_ = size; }
    void SetScale(float scale) { scale_ = scale; }
    // Anchored at one point with the same pivot: the common case.
    void Place(Vec2 anchor, Vec2 position, Vec2 size);
    // Fills the parent minus insets.
    void Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);
    // Spans the parent's height minus insets and keeps its horizontal placement: a panel that grows
    // with a taller screen.
    void StretchHeight(float top, float bottom);
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    Vec2 Position() const { return position_; }
    Vec2 Size() const { return size_; }
    float Scale() const { return scale_; }
    // Extra offset that animations move, on top of the laid-out position.
    void SetAnimationOffset(Vec2 offset) { animationOffset_ = offset; }
    Vec2 AnimationOffset() const { return animationOffset_; }

    // This node's box inside its parent's box.
    LayoutBox BoxIn(const LayoutBox& parent) const;
    // This node's box on screen (computed up the parent chain; a root lies in the design area).
    LayoutBox Box() const;
    // The design area that roots are laid out in: 750 × 1334, taller on screens taller than that.
    static Vec2 RootSize();
    static void SetRootSize(Vec2 size);
    Rect WorldRect() const { return Box().WorldRect(); }

    // State.
    void SetVisible(bool visible) { visible_ = visible; }
    bool Visible() const { return visible_; }
    bool VisibleInHierarchy() const;
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool Interactable() const { return interactable_; }
    bool InteractableInHierarchy() const;
    void SetAlpha(float alpha) { alpha_ = alpha; }
    float Alpha() const { return alpha_; }
    // Whether the node catches pointers (and so blocks what lies under it).
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetClipChildren(bool clip) { clipChildren_ = clip; }
    bool ClipChildren() const { return clipChildren_; }

    // Named animation states, created on first use.
    Animator& Animations();
    const Animator* AnimationsIfAny() const { return animator_.get(); }

    // Pointer handling, overridden by the controls.
    virtual bool HandlesPointer() const { return false; }
    virtual bool HandlesDrag() const { return false; }
    virtual void OnPointerDown(const PointerData&) {}
    virtual void OnPointerUp(const PointerData&) {}
    virtual void OnClick(const PointerData&) {}
    // Called every frame while the pointer stays down on this node without dragging.
    virtual void OnHold(const PointerData&, double /*heldSeconds*/) {}
    virtual void OnBeginDrag(const PointerData&) {}
    virtual void OnDrag(const PointerData&) {}
    virtual void OnEndDrag(const PointerData&) {}
    // The mouse wheel turned over this node or a child; true when this node scrolled (the wheel then
    // goes no further up the tree).
    virtual bool OnWheel(float /*notches*/) { return false; }

    // Places children before input and drawing each frame (layout groups such as scroll lists).
    virtual void Arrange() {}
    // Live nodes that override Arrange, in the order they were made: the stage arranges those it shows
    // instead of walking every tree for them.
    static const std::vector<Node*>& ArrangingNodes() { return arrangingNodes_; }
    // Appends this node's own draw items (children are drawn by the caller).
    virtual void Draw(DrawContext& context, const LayoutBox& box);
    // What UI automation reads as this node's text (a text node's plain text, a button's label).
    virtual std::string DisplayText() const;
    // A short description of the node's kind and state for tree dumps, e.g. "Button interactable".
    virtual std::string Describe() const;

private:
    std::string name_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 position_;
    Vec2 size_{100, 100};
    Vec2 animationOffset_;
    float scale_ = 1;
    float alpha_ = 1;
    bool visible_ = true;
    bool interactable_ = true;
    bool raycastTarget_ = false;
    bool clipChildren_ = false;
    bool destroyed_ = false;
    bool destroyedBelow_ = false;  // a node below was destroyed (or arrived destroyed) since the last sweep
    void MarkDestroyedBelow();
    static inline uint64_t destroyedCount_ = 0;
    static inline std::vector<Node*> arrangingNodes_;

protected:
    // Held by every node type that overrides Arrange.
    struct ArrangingNode {
        explicit ArrangingNode(Node* self) : self_(self) { arrangingNodes_.push_back(self); }
        ~ArrangingNode() { std::erase(arrangingNodes_, self_); }
        ArrangingNode(const ArrangingNode&) = delete;
        ArrangingNode& operator=(const ArrangingNode&) = delete;

    private:
        Node* self_;
    };

private:
    std::unique_ptr<Animator> animator_;
};

}  // namespace Velmora::UI
