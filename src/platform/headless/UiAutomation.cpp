/*
 * Works the user interface as a player would: a path is resolved to a node on the stage, the node
 * must be shown, on the screen and the one hit at the chosen point, and only then are pointer,
 * wheel or text events pushed to the platform's input. A frame is then run so that the events are
 * handled. Called from inside a frame, a tap, wheel turn, text or key is only queued, while a hold
 * or drag is refused because it needs frames of its own. Gestures report failure as a message in
 * their Result; queries read the same nodes and answer false or an empty string when the path
 * finds none.
 */
#include "platform/headless/UiAutomation.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/Runtime.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Stage.h"

namespace Velmora {
namespace {

// Joins the texts below the node with single spaces, in child order. A child with text of its own
// is not descended into, so a caption is not repeated: a child "Buy" beside a group holding "5"
// and "gems" gives "Buy 5 gems". The node's own text is left to the caller.
void CollectTexts(const UI::Node& node, std::string& out) {
    for (const auto& child : node.Children()) {
        if (child->IsDestroyed() || !child->Visible()) continue;
        const std::string text = child->DisplayText();
        if (!text.empty()) {
            if (!out.empty()) out += ' ';
            out += text;
        } else {
            CollectTexts(*child, out);
        }
    }
}

// One line per node, parents before children, indented two spaces per level. A hidden node drops
// its whole subtree, so the dump holds what is shown and not everything that exists.
void Dump(const UI::Node& node, int depth, bool withPaths, std::string& out) {
    if (node.IsDestroyed() || !node.Visible()) return;
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += node.Name().empty() ? "(unnamed)" : node.Name();
    out += " [" + node.Describe();
    if (!node.InteractableInHierarchy()) out += ", not interactable";
    if (const UI::Animator* a = node.AnimationsIfAny(); a != nullptr && !a->CurrentState().empty()) {
        out += ", " + a->CurrentState() + (a->IsPlaying() ? " playing" : "");
    }
    out += "]";
    if (const std::string text = node.DisplayText(); !text.empty()) {
        // Line breaks become spaces, since a node must stay on one line for the indentation to be
        // readable.
        std::string flat = text;
        for (char& c : flat) {
            if (c == '\n') c = ' ';
        }
        out += " \"" + flat + "\"";
    }
    if (withPaths) out += "  @ " + node.Path();
    out += '\n';
    for (const auto& child : node.Children()) {
        // A button's caption is already its own text.
        if (child->Children().empty() && !child->DisplayText().empty() && child->DisplayText() == node.DisplayText()) {
            // Only a childless node is left out; one with children is written even when its text
            // matches, or its subtree would be lost.
            continue;
        }
        Dump(*child, depth + 1, withPaths, out);
    }
}

PointerEvent Event(PointerEvent::Phase phase, Vec2 position) {
    PointerEvent e;
    e.phase = phase;
    e.pointerId = 0;
    e.position = position;
    return e;
}

}  // namespace

namespace {
// The first node named `name` at or below `node`, depth first and last child first (what is drawn on
// top comes first), whose `rest` path resolves.
UI::Node* FindAnchored(UI::Node& node, std::string_view name, std::string_view rest) {
    // Hidden nodes are not skipped, only destroyed ones, so that Reachable can tell "is hidden"
    // from "no node".
    if (node.IsDestroyed()) return nullptr;
    if (node.Name() == name) {
        UI::Node* found = rest.empty() ? &node : node.Find(rest);
        // A matching name whose `rest` fails does not end the search. With two nodes named Panel,
        // of which only the lower has a child Ok, "Panel/Ok" still finds the lower one.
        if (found != nullptr) return found;
    }
    const auto& children = node.Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (UI::Node* found = FindAnchored(**it, name, rest)) return found;
    }
    return nullptr;
}
}  // namespace

UI::Node* UiAutomation::Find(std::string_view path) const {
    const auto canvases = UI::Stage::Instance().Canvases();
    // "A/B/C" splits into "A" and "B/C". Without a slash the whole path is the name and `rest` is
    // empty, which means the named node itself.
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // The first part names a node anywhere, topmost canvas first; the rest is a path below it.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        if (UI::Node* found = FindAnchored(**it, first, rest)) return found;
    }
    return nullptr;
}

bool UiAutomation::IsVisible(std::string_view path) const {
    const UI::Node* n = Find(path);
    return n != nullptr && n->VisibleInHierarchy();
}

bool UiAutomation::IsInteractable(std::string_view path) const {
    const UI::Node* n = Find(path);
    return n != nullptr && n->InteractableInHierarchy();
}

// The node's own text wins over that of its descendants. A missing node and one without text both
// give an empty string, so the result alone does not show that the node exists.
std::string UiAutomation::Text(std::string_view path) const {
    const UI::Node* n = Find(path);
    if (n == nullptr) return {};
    std::string text = n->DisplayText();
    if (text.empty()) CollectTexts(*n, text);
    return text;
}

std::string UiAutomation::AnimationState(std::string_view path) const {
    const UI::Node* n = Find(path);
    if (n == nullptr || n->AnimationsIfAny() == nullptr) return {};
    return n->AnimationsIfAny()->CurrentState();
}

// Gives the point to press, or the first reason why a press would not arrive. For a box at x 100
// and 200 wide, fraction 0.5 gives 200, and fraction 1 gives 299.5 instead of 300, which is
// already outside.
Result<Vec2, std::string> UiAutomation::Reachable(std::string_view path, Vec2 fraction) const {
    UI::Node* n = Find(path);
    if (n == nullptr) return Err{fmt::format("no node {}", path)};
    if (!n->VisibleInHierarchy()) return Err{fmt::format("{} is hidden", path)};
    const Rect r = n->WorldRect();
    // Kept just inside the box, so that fraction 1 still lands on the node.
    const Vec2 point{r.x + std::min(r.w * fraction.x, r.w - 0.5f), r.y + std::min(r.h * fraction.y, r.h - 0.5f)};
    // A player's finger stays on the screen.
    const Vec2 screen = UI::Node::RootSize();
    if (point.x < 0 || point.y < 0 || point.x >= screen.x || point.y >= screen.y) {
        return Err{fmt::format("{} is off the {:.0f} × {:.0f} screen at ({:.0f}, {:.0f})", path, screen.x, screen.y,
                               point.x, point.y)};
    }
    // The hit may land on a descendant, such as the label in a button, so its parents are walked
    // until the wanted node turns up. A hit on a node outside this subtree means that something
    // else would get the press.
    const UI::Node* hit = UI::Stage::Instance().HitTest(point);
    for (const UI::Node* h = hit; h != nullptr; h = h->Parent()) {
        if (h == n) return point;
    }
    return Err{fmt::format("{} is covered by {}", path, hit != nullptr ? hit->Path() : std::string("nothing"))};
}

// Down and Up are both queued before a frame runs, so the whole tap fits in one. The point is
// taken as given; TapAt has it checked by Reachable first.
void UiAutomation::TapPoint(Vec2 point) {
    ++gesturesMade_;
    auto& input = Runtime::Current().Platform().Input();
    input.Push(Event(PointerEvent::Phase::Down, point));
    input.Push(Event(PointerEvent::Phase::Up, point));
    // From inside a frame (a test's or script's frame callback) the tap goes with this frame's input.
    if (!Runtime::Current().InFrame()) Runtime::Current().RunFrame();
}

// Asked before any event is pushed, so a refused gesture leaves no Down without its Up.
Result<void, std::string> UiAutomation::OutsideAFrame(std::string_view gesture) {
    if (!Runtime::Current().InFrame()) return {};
    return Err{fmt::format("{} takes frames of its own and cannot be done from inside a frame", gesture)};
}

Result<void, std::string> UiAutomation::Tap(std::string_view path) { return TapAt(path, {0.5f, 0.5f}); }

// A fraction of {0.5, 0.5} is the middle of the node. When Reachable fails, its message is passed
// on and nothing is pushed or counted.
Result<void, std::string> UiAutomation::TapAt(std::string_view path, Vec2 fraction) {
    VELMORA_TRY(const Vec2 point, Reachable(path, fraction));
    TapPoint(point);
    return {};
}

// The Down gets a frame of its own before the time runs, and the Up another after it. The point is
// fixed at the start, so the release comes at the same place even if the node has moved meanwhile.
Result<void, std::string> UiAutomation::PressAndHold(std::string_view path, double seconds) {
    VELMORA_TRY_VOID(OutsideAFrame("a hold"));
    VELMORA_TRY(const Vec2 point, Reachable(path, {0.5f, 0.5f}));
    ++gesturesMade_;
    auto& runtime = Runtime::Current();
    runtime.Platform().Input().Push(Event(PointerEvent::Phase::Down, point));
    runtime.RunFrame();
    runtime.RunSeconds(seconds);
    runtime.Platform().Input().Push(Event(PointerEvent::Phase::Up, point));
    runtime.RunFrame();
    return {};
}

// Only the start has to be reachable; the path may leave the node. A delta of {90, 0} over 3
// frames moves to 30, 60 and 90 from the start, and with the Down and the Up takes 5 frames.
Result<void, std::string> UiAutomation::Drag(std::string_view path, Vec2 delta, int frames) {
    VELMORA_TRY_VOID(OutsideAFrame("a drag"));
    VELMORA_TRY(const Vec2 start, Reachable(path, {0.5f, 0.5f}));
    ++gesturesMade_;
    auto& runtime = Runtime::Current();
    runtime.Platform().Input().Push(Event(PointerEvent::Phase::Down, start));
    runtime.RunFrame();
    // A count below 1 still makes one step, so there is a Move before the Up.
    const int steps = frames < 1 ? 1 : frames;
    for (int i = 1; i <= steps; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(steps);
        // Reckoned from the start and not from the previous step, so rounding does not add up and
        // the last Move is where the Up follows.
        runtime.Platform().Input().Push(Event(PointerEvent::Phase::Move, start + delta * f));
        runtime.RunFrame();
    }
    runtime.Platform().Input().Push(Event(PointerEvent::Phase::Up, start + delta));
    runtime.RunFrame();
    return {};
}

Result<void, std::string> UiAutomation::Wheel(std::string_view path, float notches) {
    VELMORA_TRY(const Vec2 point, Reachable(path, {0.5f, 0.5f}));
    Runtime::Current().Platform().Input().PushWheel({point, notches});
    if (!Runtime::Current().InFrame()) Runtime::Current().RunFrame();
    return {};
}

// Outside a frame this runs two, one for the tap and one for the text. If the tap fails, no text
// is pushed.
Result<void, std::string> UiAutomation::TypeText(std::string_view path, std::string_view text) {
    VELMORA_TRY_VOID(Tap(path));
    // The text follows the tap that gave the field its focus, in the same frame when inside one.
    Runtime::Current().Platform().Input().PushText(std::string(text));
    if (!Runtime::Current().InFrame()) Runtime::Current().RunFrame();
    return {};
}

namespace {

// `edit` tells which of the two keys counts. The other is only a filler (Backspace or Back) and
// must not be read.
struct KeyName {
    std::string_view name;
    bool edit;
    EditKey editKey;
    ShortcutKey shortcut;
};
// Names are matched exactly, in lower case. "ctrl+a" is one whole name and not a modifier with a
// key, so "ctrl+left" is unknown.
constexpr KeyName kKeyNames[] = {
    {"escape", false, EditKey::Backspace, ShortcutKey::Back},    {"1", false, EditKey::Backspace, ShortcutKey::Skill1},
    {"2", false, EditKey::Backspace, ShortcutKey::Skill2},       {"3", false, EditKey::Backspace, ShortcutKey::Skill3},
    {"4", false, EditKey::Backspace, ShortcutKey::Skill4},       {"backspace", true, EditKey::Backspace, ShortcutKey::Back},
    {"delete", true, EditKey::Delete, ShortcutKey::Back},        {"left", true, EditKey::Left, ShortcutKey::Back},
    {"right", true, EditKey::Right, ShortcutKey::Back},          {"home", true, EditKey::Home, ShortcutKey::Back},
    {"end", true, EditKey::End, ShortcutKey::Back},              {"enter", true, EditKey::Submit, ShortcutKey::Back},
    {"ctrl+a", true, EditKey::SelectAll, ShortcutKey::Back},     {"ctrl+v", true, EditKey::Paste, ShortcutKey::Back},
};

// Strips a leading "shift+" and reports it in `shift`: "shift+left" gives the entry for left with
// `shift` true. "shift+1" gives null, because PushKey has no shift to pass on.
const KeyName* FindKey(std::string_view name, bool& shift) {
    shift = name.rfind("shift+", 0) == 0;
    if (shift) name.remove_prefix(6);
    for (const KeyName& k : kKeyNames) {
        if (k.name == name) return shift && !k.edit ? nullptr : &k;
    }
    return nullptr;
}

}  // namespace

// Uses the same lookup as PressKey, so the two agree on which names exist.
bool UiAutomation::IsKeyName(std::string_view name) {
    bool shift = false;
    return FindKey(name, shift) != nullptr;
}

// The key is not aimed at a node, so no path is needed and nothing is checked for being reachable.
Result<void, std::string> UiAutomation::PressKey(std::string_view name) {
    bool shift = false;
    const KeyName* key = FindKey(name, shift);
    if (key == nullptr) return Err{fmt::format("no key \"{}\"", name)};
    auto& input = Runtime::Current().Platform().Input();
    if (key->edit) {
        input.PushEditKey(key->editKey, shift);
    } else {
        input.PushKey(key->shortcut);
    }
    if (!Runtime::Current().InFrame()) Runtime::Current().RunFrame();
    return {};
}

// Canvases come in stage order, the reverse of the order Find searches, so the topmost canvas is
// written last.
std::string UiAutomation::DumpTree(bool withPaths) const {
    std::string out;
    for (UI::Node* root : UI::Stage::Instance().Canvases()) Dump(*root, 0, withPaths, out);
    return out;
}

}  // namespace Velmora
