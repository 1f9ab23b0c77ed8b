/*
 * Runs the end of each frame for the registered 2D trees: it fits the roots to the screen, drops
 * destroyed nodes, places layout groups, turns queued input into calls on nodes, then builds and
 * draws the picture where one is wanted. Drawing and hit testing both rest on Layers(), one
 * forwards and one backwards, so what is drawn last is asked first. A press is remembered from its
 * down event to its up or cancel, and its nodes are held as a raw pointer with a token because
 * callbacks may destroy them in between. The order of steps in EndFrame() matters, since each step
 * reads what the earlier ones left.
 */
#include "platform/ui/Stage.h"

#include <algorithm>

#include "platform/Input.h"
#include "platform/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/DrawContext.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LetterBoxManager.h"
#include "platform/ui/PointerInput.h"

namespace Velmora::UI {
namespace {

// The pointer alone can't tell whether its node still exists, so the token taken along with it is
// asked. Check again after every callback that could destroy the node.
bool Alive(Node* node, const std::weak_ptr<const void>& token) { return node != nullptr && !token.expired(); }

// A node counts as its own ancestor; a null node gives false, so a hit test that found nothing can
// be passed straight in.
bool IsSelfOrAncestor(const Node* ancestor, const Node* node) {
    for (; node != nullptr; node = node->Parent()) {
        if (node == ancestor) return true;
    }
    return false;
}

// Children are tried last to first, the reverse of drawing, and the node itself after them because
// it lies beneath. A child sticking out of its parent can still be hit unless the parent clips.
// Alpha is not looked at: a fully transparent node still catches pointers. `lifted` is not handed
// down, so a lifted node inside another lifted one is skipped here too and answers in its own
// layer.
Node* HitTree(Node& node, const LayoutBox& parentBox, Vec2 point, const Stage& stage, bool lifted = false) {
    if (node.IsDestroyed() || !node.Visible()) return nullptr;
    // A lifted node answers in its own layer, not in its canvas.
    if (!lifted && stage.IsLifted(node)) return nullptr;
    const LayoutBox box = node.BoxIn(parentBox);
    const bool inside = box.WorldRect().Contains(point);
    if (!node.ClipChildren() || inside) {
        const auto& children = node.Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            if (Node* hit = HitTree(**it, box, point, stage)) return hit;
        }
    }
    return node.RaycastTarget() && inside ? &node : nullptr;
}

LayoutBox RootArea() {
    LayoutBox area;
    area.size = Node::RootSize();
    return area;
}

}  // namespace

Stage& Stage::Instance() { return Runtime::Current().Singleton<Stage>(); }

Stage::Stage() { Node::SetRootSize({Render::kDesignWidth, Render::kDesignHeight}); }

Stage::~Stage() {
    // The next game starts on the design's screen until its platform says otherwise.
    Node::SetRootSize({Render::kDesignWidth, Render::kDesignHeight});
    // The hook captures `this`, so it has to be taken out before the stage is gone.
    if (Runtime::HasCurrent()) Runtime::Current().SetFrameEndHook({});
}

void Stage::OnSingletonCreated() {
    Runtime::Current().SetFrameEndHook([this] { EndFrame(); });
    FollowScreenSize();
}

void Stage::FollowScreenSize() {
    const Vec2 screen = Runtime::Current().Platform().ScreenSize();
    Node::SetRootSize(CanvasScaleAdjuster::ReferenceResolution(screen.x, screen.y));
}

// Removing first keeps each root in the list once. upper_bound puts the newcomer after its equals:
// with orders 0, 5, 5 a new 5 goes to the end and a new 3 after the 0. Layers() relies on this
// ascending order.
void Stage::AddCanvas(Node& root, int sortOrder) {
    RemoveCanvas(root);
    auto it = std::upper_bound(canvases_.begin(), canvases_.end(), sortOrder,
                               [](int order, const Canvas& c) { return order < c.order; });
    canvases_.insert(it, {&root, sortOrder});
}

void Stage::RemoveCanvas(Node& root) {
    std::erase_if(canvases_, [&](const Canvas& c) { return c.root == &root; });
}

// Also registers a root that was not on the stage. Setting the order it already has moves it above
// the other canvases of that order.
void Stage::SetSortOrder(Node& root, int sortOrder) { AddCanvas(root, sortOrder); }

std::vector<Node*> Stage::Canvases() const {
    std::vector<Node*> out;
    for (const auto& c : canvases_) out.push_back(c.root);
    return out;
}

void Stage::Lift(Node& node, int sortOrder) {
    Lower(node);
    lifted_.push_back({&node, node.Token(), sortOrder});
}

void Stage::Lower(Node& node) {
    // Entries of dead nodes leave the list only here; everywhere else they are skipped by their
    // token.
    std::erase_if(lifted_, [&](const Lifted& l) { return l.node == &node || l.alive.expired(); });
}

bool Stage::IsLifted(const Node& node) const {
    for (const auto& l : lifted_) {
        // The token matters beside the address: a new node may be allocated where a dead lifted
        // one was, and must not pass for it.
        if (l.node == &node && !l.alive.expired()) return true;
    }
    return false;
}

std::vector<Stage::Layer> Stage::Layers() const {
    std::vector<Layer> layers;
    std::vector<const Lifted*> lifted;
    for (const auto& l : lifted_) {
        if (!l.alive.expired()) lifted.push_back(&l);
    }
    // lifted_ is kept in the order of the Lift() calls, so the sort has to be stable for equal
    // orders to draw the latest lifted on top.
    std::stable_sort(lifted.begin(), lifted.end(),
                     [](const Lifted* a, const Lifted* b) { return a->order < b->order; });
    auto next = lifted.begin();
    for (const auto& c : canvases_) {
        // The strict comparison puts a lifted node after the canvases of its own order: canvases
        // 0, 10, 20 and a node lifted to 10 give 0, 10, the node, 20.
        for (; next != lifted.end() && (*next)->order < c.order; ++next) {
            layers.push_back({(*next)->node, true, (*next)->order});
        }
        layers.push_back({c.root, false, c.order});
    }
    for (; next != lifted.end(); ++next) layers.push_back({(*next)->node, true, (*next)->order});
    return layers;
}

Node* Stage::HitTest(Vec2 point) const {
    const std::vector<Layer> layers = Layers();
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
        Node& node = *it->node;
        if (!it->lifted) {
            if (Node* hit = HitTree(node, RootArea(), point, *this)) return hit;
            continue;
        }
        // Hidden with its screen, or on its way out: it is not there to tap.
        if (!node.VisibleInHierarchy()) continue;
        // The walk starts in the middle of a tree here, so the parent's box is asked for instead
        // of being passed down from the root. Clipping by the node's ancestors therefore doesn't
        // limit a lifted node.
        const LayoutBox parentBox = node.Parent() != nullptr ? node.Parent()->Box() : RootArea();
        if (Node* hit = HitTree(node, parentBox, point, *this, true)) return hit;
    }
    return nullptr;
}

namespace {

void CollectShortcutButtons(Node& node, ShortcutKey key, std::vector<Button*>& out) {
    if (node.IsDestroyed() || !node.Visible()) return;
    // Parents are added before their children and siblings in order, which is the order of
    // drawing; PressShortcut() reads the list backwards to start at the top.
    if (auto* button = dynamic_cast<Button*>(&node); button != nullptr && button->Shortcut() == key) out.push_back(button);
    for (const auto& child : node.Children()) CollectShortcutButtons(*child, key, out);
}

}  // namespace

bool Stage::PressShortcut(ShortcutKey key) {
    // Later canvases and later nodes draw on top, so they are tried first; a button counts only where
    // a tap on its centre would reach it, so a pop-up keeps the keys off the screen below it.
    std::vector<Button*> buttons;
    for (const auto& c : canvases_) CollectShortcutButtons(*c.root, key, buttons);
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
        Button* button = *it;
        if (!button->VisibleInHierarchy() || !button->InteractableInHierarchy()) continue;
        const Rect r = button->WorldRect();
        const Node* hit = HitTest({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
        // The hit may be a label or picture inside the button, so the search climbs from it. Once
        // a button is reached, the answer of its TryClick() is final and no button below is tried.
        for (const Node* h = hit; h != nullptr; h = h->Parent()) {
            if (h == button) return button->TryClick();
        }
    }
    return false;
}

bool Stage::IsBuildingFrames() const { return buildFrames_ || !Runtime::Current().Platform().IsHeadless(); }

void Stage::SetFocus(InputField* field) {
    if (focus_ == field) return;
    InputField* previous = focus_;
    // Changed before the old field is told, so a callback from it already sees the new focus. The
    // field gaining focus is not called here.
    focus_ = field;
    if (previous != nullptr) previous->SetFocused(false);
}

void Stage::FollowFocusWithTextInput() {
    auto& platform = Runtime::Current().Platform();
    if (focus_ == nullptr) {
        if (platform.TextInput()) platform.StopTextInput();
        return;
    }
    const TextInputRequest request{focus_->WorldRect(), focus_->MaxLength(), focus_->DigitsOnly()};
    // The request is rebuilt every frame but sent only when it differs from the running one, for
    // example when the field has moved or another took the focus.
    if (platform.TextInput() != request) platform.StartTextInput(request);
}

// The pointer leads into presses_ and is good only until that vector changes.
Stage::Press* Stage::FindPress(int pointerId) {
    for (auto& p : presses_) {
        if (p.pointerId == pointerId) return &p;
    }
    return nullptr;
}

void Stage::Dispatch(const PointerEvent& e) {
    const double now = Runtime::Current().Frames().RealTime();
    auto& touches = PointerInput::Instance().Mutable();
    auto touchOf = [&](int id) -> Touch* {
        for (auto& t : touches) {
            if (t.pointerId == id) return &t;
        }
        return nullptr;
    };

    if (e.phase == PointerEvent::Phase::Down) {
        if (FindPress(e.pointerId) != nullptr) return;  // a second down without an up: ignore
        Press press;
        press.pointerId = e.pointerId;
        press.pressPosition = press.lastPosition = e.position;
        press.downTime = now;
        Node* hit = HitTest(e.position);
        press.overUI = hit != nullptr;
        // Target and dragger are looked for separately, each the nearest node upwards that wants
        // the role. For a button in a ScrollList they are the button and the list; a Slider takes
        // both roles.
        for (Node* n = hit; n != nullptr; n = n->Parent()) {
            if (press.target == nullptr && n->HandlesPointer()) press.target = n;
            if (press.dragger == nullptr && n->HandlesDrag()) press.dragger = n;
        }
        if (press.target != nullptr) press.targetAlive = press.target->Token();
        if (press.dragger != nullptr) press.draggerAlive = press.dragger->Token();
        if (focus_ != nullptr && press.target != focus_) SetFocus(nullptr);
        presses_.push_back(press);
        Touch touch;
        touch.pointerId = e.pointerId;
        touch.phase = TouchPhase::Began;
        touch.position = touch.pressPosition = e.position;
        touch.overUI = press.overUI;
        touches.push_back(touch);
        if (Node* target = press.target) {
            PointerData data{e.pointerId, e.position, e.position, {}};
            target->OnPointerDown(data);
        }
        return;
    }

    Press* press = FindPress(e.pointerId);
    if (press == nullptr) return;
    // The delta is the step since the last event and must be taken before lastPosition moves on:
    // from (100, 200) to (104, 190) it is (4, -10).
    PointerData data{e.pointerId, e.position, press->pressPosition, e.position - press->lastPosition};
    press->lastPosition = e.position;
    Touch* touch = touchOf(e.pointerId);
    if (touch == nullptr) {
        touches.push_back(
            {e.pointerId, TouchPhase::Moved, e.position, press->pressPosition, now - press->downTime, press->overUI});
        touch = &touches.back();
    }
    touch->position = e.position;
    touch->heldSeconds = now - press->downTime;

    if (e.phase == PointerEvent::Phase::Move) {
        // A touch that goes down and moves within one frame stays Began, so game code looking once
        // per frame doesn't miss its start.
        if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
        const Vec2 d = e.position - press->pressPosition;
        // Travel is measured from the press position, and squares are compared to spare the root:
        // (8, 8) gives 128, not above 144, while (9, 8) gives 145 and starts the drag.
        if (!press->dragging && Alive(press->dragger, press->draggerAlive) &&
            d.x * d.x + d.y * d.y > kDragThreshold * kDragThreshold) {
            press->dragging = true;
            // A drag that starts on an entry of a scroll list scrolls and does not click the entry.
            if (press->target != press->dragger && Alive(press->target, press->targetAlive)) {
                // The target is released without a click and then forgotten, so the later up event
                // and OnHold() no longer reach it.
                press->target->OnPointerUp(data);
                press->target = nullptr;
            }
            press->dragger->OnBeginDrag(data);
        }
        // Tested again because OnBeginDrag() may have destroyed the dragger. The event that starts
        // a drag also delivers its first OnDrag().
        if (press->dragging && Alive(press->dragger, press->draggerAlive)) press->dragger->OnDrag(data);
        return;
    }

    // Up or Cancel.
    const bool up = e.phase == PointerEvent::Phase::Up;
    touch->phase = up ? TouchPhase::Ended : TouchPhase::Canceled;
    // Copied because the erase ends the entry `press` points to. The press is off the list before
    // any callback runs.
    const Press done = *press;
    std::erase_if(presses_, [&](const Press& p) { return p.pointerId == e.pointerId; });
    if (done.dragging && Alive(done.dragger, done.draggerAlive)) done.dragger->OnEndDrag(data);
    if (Alive(done.target, done.targetAlive)) {
        done.target->OnPointerUp(data);
        // Tested after OnPointerUp(), so whatever the release changed on the screen counts.
        // Releasing over a child of the target is still over the target.
        const bool stillOver = IsSelfOrAncestor(done.target, HitTest(e.position));
        // A cancel never clicks. After a drag, only a control that was its own dragger gets the
        // click.
        if (up && stillOver && (!done.dragging || done.dragger == done.target)) done.target->OnClick(data);
    }
}

void Stage::Sweep() {
    // Walking every tree each frame was most of a headless frame; only walk after a Destroy().
    if (Node::DestroyedCount() == sweptAt_) return;
    // Noted before the walk, so a Destroy() during it leads to another walk at the next call.
    sweptAt_ = Node::DestroyedCount();
    for (auto& c : canvases_) c.root->SweepDestroyed();
}

void Stage::ArrangeShown() {
    // Walking every visible node for the few layout groups was a tenth of a week's simulated play; the
    // groups are listed, and one is shown when it and all above it are visible on one of the canvases.
    // A group only moves the children of its own content, so the order among groups matters only
    // where one sits inside another (its box follows the outer one's content): outer ones go first.
    auto& shown = arrangeScratch_;
    shown.clear();
    for (Node* node : Node::ArrangingNodes()) {
        int depth = 0;
        const Node* top = node;
        bool visible = true;
        for (const Node* n = node; n != nullptr; n = n->Parent()) {
            if (n->IsDestroyed() || !n->Visible()) {
                visible = false;
                break;
            }
            top = n;
            ++depth;
        }
        if (!visible) continue;
        if (std::none_of(canvases_.begin(), canvases_.end(), [top](const Canvas& c) { return c.root == top; })) {
            continue;
        }
        // The depth counts the node and all above it: a group right under the root has 2, one
        // three levels further in has 5 and is arranged later.
        shown.emplace_back(depth, node);
    }
    std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [depth, node] : shown) node->Arrange();
}

void Stage::EndFrame() {
    // A window resized since the last frame: the trees lay out in its new shape before this frame's
    // taps reach them (they were mapped into design units with that shape too).
    FollowScreenSize();
    Sweep();
    if (!Node::ArrangingNodes().empty()) ArrangeShown();

    // Touches of the previous frame that ended are gone; the rest are stationary until they move.
    auto& touches = PointerInput::Instance().Mutable();
    // Events are dispatched below, so an ended touch stays readable through the whole next frame
    // and goes at that frame's end.
    std::erase_if(touches,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : touches) t.phase = TouchPhase::Stationary;

    auto& input = Runtime::Current().Platform().Input();
    for (const PointerEvent& e : input.Take()) {
        if (pointerObserver_) pointerObserver_(e);
        Dispatch(e);
    }
    for (const WheelEvent& e : input.TakeWheel()) {
        // The wheel is offered upwards from the node under the pointer until one accepts it, so a
        // list scrolls with the pointer over its entries.
        for (Node* n = HitTest(e.position); n != nullptr; n = n->Parent()) {
            if (n->OnWheel(e.notches)) break;
        }
    }
    // A field that went out of sight or out of use (its pop-up closing) keeps no focus.
    if (focus_ != nullptr && (!focus_->VisibleInHierarchy() || !focus_->InteractableInHierarchy())) SetFocus(nullptr);
    // Read after the pointer events, so text goes to the field focused by a tap of this same
    // frame. Text that arrives without a focus is dropped.
    for (const TextInputEvent& e : input.TakeText()) {
        if (focus_ == nullptr) continue;
        switch (e.kind) {
            case TextInputEvent::Kind::Commit:
                // The unfinished composition is emptied first, or the field would hold it beside
                // the text that replaces it.
                focus_->SetComposition({}, 0);
                focus_->Insert(e.text);
                break;
            case TextInputEvent::Kind::Composition:
                focus_->SetComposition(e.text, e.cursor);
                break;
            case TextInputEvent::Kind::Key:
                focus_->HandleEditKey(e.key, e.extend);
                break;
        }
    }
    FollowFocusWithTextInput();

    for (const ShortcutKey key : input.TakeKeys()) PressShortcut(key);

    const double now = Runtime::Current().Frames().RealTime();
    for (size_t i = 0; i < presses_.size(); ++i) {
        Press& p = presses_[i];
        // Dispatch() updates the time only when an event comes; this keeps it running for a finger
        // that rests.
        for (auto& t : touches) {
            if (t.pointerId == p.pointerId) t.heldSeconds = now - p.downTime;
        }
        if (p.dragging || !Alive(p.target, p.targetAlive)) continue;
        p.target->OnHold({p.pointerId, p.lastPosition, p.pressPosition, {}}, now - p.downTime);
    }

    // Nodes destroyed by the handlers above are removed before the picture is built.
    Sweep();
    if (IsBuildingFrames()) {
        // Arranged a second time because the input may have scrolled or changed something; the
        // first pass gave the hit tests their places.
        ArrangeShown();
        lastFrame_ = BuildFrame();
        Runtime::Current().Platform().Renderer().Draw(lastFrame_);
    }
}

void Stage::DrawTree(Node& node, const LayoutBox& parentBox, DrawContext& context) {
    if (node.IsDestroyed() || !node.Visible() || node.Alpha() <= 0) return;
    if (IsLifted(node) && !drawingLifted_) return;  // drawn in its own layer
    // The flag serves only the node the layer starts with. Cleared here, it makes a lifted node
    // further down wait for its own layer.
    drawingLifted_ = false;
    const LayoutBox box = node.BoxIn(parentBox);
    const float alpha = context.Alpha();
    context.SetAlpha(alpha * node.Alpha());
    node.Draw(context, box);
    // Pushed after the node's own Draw(), so the clip holds for its children and not for itself.
    if (node.ClipChildren()) context.PushClip(box.WorldRect());
    for (const auto& child : node.Children()) DrawTree(*child, box, context);
    if (node.ClipChildren()) context.PopClip();
    // Restored for the next sibling: a child of 0.5 in a parent of 0.5 draws at 0.25, and the one
    // after it starts from 0.5 again.
    context.SetAlpha(alpha);
}

Render::Frame Stage::BuildFrame(int upToSortOrder) {
    Render::Frame frame;
    frame.clearColor = clearColor_;
    if (sceneSource_) sceneSource_(frame.scene);
    DrawContext context(frame.ui, Runtime::Current().Platform().Renderer().Fonts());
    for (const Layer& layer : Layers()) {
        // Layers come in ascending order, so nothing after the first one above the limit can
        // belong to the frame.
        if (layer.order > upToSortOrder) break;
        if (layer.lifted) {
            DrawLifted(*layer.node, context);
        } else {
            DrawTree(*layer.node, RootArea(), context);
        }
    }
    return frame;
}

// The picture is only returned: it neither replaces LastFrame() nor goes to the renderer.
Render::Frame Stage::BuildPicture(int upToSortOrder) {
    ArrangeShown();
    return BuildFrame(upToSortOrder);
}

void Stage::DrawLifted(Node& node, DrawContext& context) {
    if (!node.VisibleInHierarchy()) return;
    float alpha = 1;
    // DrawTree() starts at the node, so the fading of its ancestors is multiplied in here: parents
    // of 0.5 and 0.8 give 0.4. The node's own alpha follows in DrawTree().
    for (const Node* n = node.Parent(); n != nullptr; n = n->Parent()) alpha *= n->Alpha();
    if (alpha <= 0) return;
    const float previous = context.Alpha();
    context.SetAlpha(previous * alpha);
    drawingLifted_ = true;
    DrawTree(node, node.Parent() != nullptr ? node.Parent()->Box() : RootArea(), context);
    // DrawTree() returns before clearing the flag when the node is fully transparent; left set, it
    // would let the next lifted node be drawn inside its canvas as well.
    drawingLifted_ = false;
    context.SetAlpha(previous);
}

}  // namespace Velmora::UI
