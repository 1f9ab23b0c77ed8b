#pragma once
// The stage holds the 2D trees (canvases) of every loaded screen and overlay, each with a sort order,
// and runs the engine's end of every frame: pointer input to the controls, layout groups, and — on the
// desktop, or when a test asks — the frame for the renderer (the 3D scene first, then the canvases in
// ascending sort order, each tree in painter's order).
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Input.h"
#include "platform/RenderFrame.h"
#include "platform/ui/Node.h"

namespace Velmora::UI {

class DrawContext;
class InputField;

class Stage {
public:
    // Pointer travel (design units) after which a press becomes a drag.
    static constexpr float kDragThreshold = 12;

    static Stage& Instance();
    Stage();
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    void OnSingletonCreated();

    // Registers a tree (not owned). Equal orders keep their registration order.
    void AddCanvas(Node& root, int sortOrder);
    void RemoveCanvas(Node& root);
    void SetSortOrder(Node& root, int sortOrder);
    // Canvases from bottom to top.
    std::vector<Node*> Canvases() const;
    // Draws one node of a canvas (with its children) above every canvas up to `sortOrder`, and lets it
    // catch pointers there, where it stays in its own tree and layout: the tutorial brings the button it
    // waits for above its overlay this way. Lifting again changes the order; a destroyed node drops out.
    void Lift(Node& node, int sortOrder);
    void Lower(Node& node);
    bool IsLifted(const Node& node) const;

    // The topmost visible node that catches pointers at this point, or nullptr.
    Node* HitTest(Vec2 point) const;

    // The 3D part of each frame comes from here (the battle view); without one the scene is off.
    void SetSceneSource(std::function<void(Render::Scene3D&)> source) { sceneSource_ = std::move(source); }
    // The current source, for a screen that shows its own 3D scene for a while and then gives it back.
    const std::function<void(Render::Scene3D&)>& SceneSource() const { return sceneSource_; }
    void SetClearColor(Color color) { clearColor_ = color; }
    // Headless runs build no frames unless asked; the desktop always does.
    void SetFrameBuildingEnabled(bool enabled) { buildFrames_ = enabled; }
    bool IsBuildingFrames() const;
    // Nodes that only follow something on the screen (labels over the field, which take no taps) may
    // leave their place unworked while no frame is built: the simulator turns this on for its speed.
    void SetPlacesOnlyWhenDrawn(bool enabled) { placesOnlyWhenDrawn_ = enabled; }
    bool NeedsPlaces() const { return !placesOnlyWhenDrawn_ || IsBuildingFrames(); }
    // The last frame built (empty until one was).
    const Render::Frame& LastFrame() const { return lastFrame_; }
    // The frame of the 3D scene and the canvases (and lifted nodes) up to `upToSortOrder`.
    Render::Frame BuildFrame(int upToSortOrder = std::numeric_limits<int>::max());
    // The same with the layout groups arranged first, for a picture taken between frames (headless
    // arranges them only while it builds frames).
    Render::Frame BuildPicture(int upToSortOrder);

    InputField* Focus() const { return focus_; }
    void SetFocus(InputField* field);

    // Sees every pointer event just before the stage handles it (a run being recorded). One; empty
    // clears it.
    void SetPointerObserver(std::function<void(const PointerEvent&)> observer) { pointerObserver_ = std::move(observer); }

    // The roots' size follows the platform's screen: 750 × 1334, taller on a taller screen.
    void FollowScreenSize();
    // The engine's end of a frame (installed as the runtime's frame-end hook).
    void EndFrame();
    // Taps the topmost button marked with the key whose centre nothing covers, as a tap there would;
    // false when there is none.
    bool PressShortcut(ShortcutKey key);

private:
    struct Canvas {
        Node* root;
        int order;
    };
    struct Lifted {
        Node* node;
        std::weak_ptr<const void> alive;
        int order;
    };
    // The canvases and the lifted nodes above them, from bottom to top; a lifted node comes after the
    // canvases of its order.
    struct Layer {
        Node* node;
        bool lifted;
        int order;
    };
    std::vector<Layer> Layers() const;
    void DrawLifted(Node& node, DrawContext& context);
    struct Press {
        int pointerId = 0;
        Vec2 pressPosition;
        Vec2 lastPosition;
        double downTime = 0;
        Node* target = nullptr;  // the control that got the press
        std::weak_ptr<const void> targetAlive;
        Node* dragger = nullptr;  // the control that scrolls or slides when the pointer moves
        std::weak_ptr<const void> draggerAlive;
        bool dragging = false;
        bool overUI = false;
    };
    void Dispatch(const PointerEvent& e);
    // The platform's text input is on while a field has focus, over where that field is now.
    void FollowFocusWithTextInput();
    std::function<void(const PointerEvent&)> pointerObserver_;
    bool placesOnlyWhenDrawn_ = false;
    void Sweep();
    // Lets every shown layout group place its children, outer groups before the groups inside them.
    void ArrangeShown();
    std::vector<std::pair<int, Node*>> arrangeScratch_;
    void DrawTree(Node& node, const LayoutBox& parentBox, DrawContext& context);
    Press* FindPress(int pointerId);

    std::vector<Canvas> canvases_;
    std::vector<Lifted> lifted_;
    std::vector<Press> presses_;
    std::function<void(Render::Scene3D&)> sceneSource_;
    Color clearColor_{0.04f, 0.05f, 0.09f, 1};
    bool buildFrames_ = false;
    bool drawingLifted_ = false;  // the next DrawTree call is a lifted node's own layer
    Render::Frame lastFrame_;
    InputField* focus_ = nullptr;
    uint64_t sweptAt_ = 0;  // Node::DestroyedCount() at the last sweep
};

}  // namespace Velmora::UI
