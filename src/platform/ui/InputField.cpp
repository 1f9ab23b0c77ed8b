/*
 * Edits one line of text: a change decodes the value to 32-bit characters, alters that copy and
 * goes through Apply, which cuts it to the limit, sets the caret, encodes it and reports a change.
 * Caret and anchor index decoded characters, not bytes of value_. Refresh hands the value,
 * composition or placeholder to the child text node, and Draw measures that text to place
 * selection, underline and caret. Focus is known both here and to the Stage, and SetFocused keeps
 * the two in step.
 */
#include "platform/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "platform/Runtime.h"
#include "platform/ui/DrawContext.h"
#include "platform/ui/Stage.h"

namespace Velmora::UI {
namespace {

constexpr float kPadding = 16;  // between the field's edge and its text
constexpr float kTextSize = 28;

std::string Encode(std::u32string_view cps) {
    std::string out;
    for (char32_t c : cps) TextLayout::Append(out, c);
    return out;
}

// Gives 0 when there is no current runtime, so the constructor, edits and drawing can ask for the
// time without one.
double Now() { return Runtime::HasCurrent() ? Runtime::Current().Frames().RealTime() : 0; }

}  // namespace

InputField::InputField(std::string name, std::string placeholder)
    : Image(std::move(name), Color::Rgb(0x1a1f2e, 0.95f)), placeholder_(std::move(placeholder)) {
    SetRaycastTarget(true);
    SetCornerRadius(10);
    // The child list owns the text node; text_ only borrows it and relies on that child staying in
    // place.
    text_ = &Add<Text>("Text");
    // The left inset has to equal the kPadding that Draw adds in xAt, or caret and selection drift
    // away from the characters.
    text_->Stretch(kPadding, 4, kPadding, 4);
    TextStyle style;
    style.hAlign = HAlign::Left;
    style.wrap = false;
    style.size = kTextSize;
    text_->SetStyle(style);
    Refresh();
}

InputField::~InputField() {
    // The stage may already be gone while the runtime shuts down.
    if (focused_ && Runtime::HasCurrent() && Runtime::Current().HasSingleton<Stage>() &&
        Stage::Instance().Focus() == this) {
        // Cleared first, so that a SetFocused(false) reaching this field during the call below
        // returns at once and onEndEdit_ does not run from a destructor.
        focused_ = false;
        Stage::Instance().SetFocus(nullptr);
    }
}

std::u32string InputField::Characters() const {
    const auto cps = TextLayout::Decode(value_);
    return {cps.begin(), cps.end()};
}

void InputField::Refresh() {
    if (value_.empty() && composition_.empty()) {
        text_->SetText(placeholder_);
        text_->SetColor(Color::Rgb(0x8a90a6));
        return;
    }
    std::string shown = value_;
    // The composition is spliced in for display only: value "abcd" with the caret at 2 and
    // composition "xy" shows "abxycd", while value_ stays "abcd".
    if (!composition_.empty()) {
        const std::u32string cps = Characters();
        shown = Encode(std::u32string_view(cps).substr(0, static_cast<size_t>(caret_))) + composition_ +
                Encode(std::u32string_view(cps).substr(static_cast<size_t>(caret_)));
    }
    text_->SetText(std::move(shown));
    text_->SetColor(Color::Rgb(0xffffff));
}

void InputField::Touched() { touchedAt_ = Now(); }

void InputField::Apply(std::u32string cps, int caret) {
    if (maxLength_ > 0 && cps.size() > static_cast<size_t>(maxLength_)) cps.resize(static_cast<size_t>(maxLength_));
    // Clamped after the cut, so the caret cannot lie past a shortened text. Setting both ends
    // together also drops the selection.
    caret_ = anchor_ = std::clamp(caret, 0, static_cast<int>(cps.size()));
    Touched();
    std::string value = Encode(cps);
    // An edit that leaves the same text still moves the caret and restarts the blink, but
    // onChanged_ does not run.
    if (value == value_) {
        Refresh();
        return;
    }
    value_ = std::move(value);
    Refresh();
    // Runs last, when value, caret and shown text already agree, so a handler that reads the field
    // sees the new state.
    if (onChanged_) onChanged_(value_);
}

// Text set by the program is held to the length limit only; the allowed characters are checked in
// Insert.
void InputField::SetValue(std::string value) {
    const auto cps = TextLayout::Decode(value);
    Apply({cps.begin(), cps.end()}, static_cast<int>(cps.size()));
}

// May rewrite `c` in place, so the caller must use the character as it stands after the call.
bool InputField::Allows(char32_t& c) const {
    if (c < 0x20 || c == 0x7f) return false;  // one line: no breaks, tabs or control characters
    if (allowed_.empty()) return true;
    // Japanese input methods type full-width digits and letters; a field of ASCII ones takes them as such.
    if (c >= 0xff01 && c <= 0xff5e) {
        // The two ranges lie a fixed distance apart: full-width one, 0xff11, less 0xfee0 is 0x31,
        // the ASCII "1". If the ASCII form is not allowed, the full-width one is still looked up
        // as it is below.
        const char32_t ascii = c - 0xfee0;
        if (allowed_.find(ascii) != std::u32string::npos) {
            c = ascii;
            return true;
        }
    }
    return allowed_.find(c) != std::u32string::npos;
}

void InputField::Insert(std::string_view text) {
    std::u32string typed;
    for (char32_t c : TextLayout::Decode(text)) {
        if (Allows(c)) typed += c;
    }
    std::u32string cps = Characters();
    const auto from = static_cast<size_t>(std::min(caret_, anchor_));
    const auto to = static_cast<size_t>(std::max(caret_, anchor_));
    // The selection goes before the room is counted, so the characters it held make place for new
    // ones. Without a selection this erases nothing.
    cps.erase(from, to - from);
    if (maxLength_ > 0) {
        const size_t limit = static_cast<size_t>(maxLength_);
        // Cuts the new text rather than the tail of the old, which Apply's own cut would take.
        // With a limit of 10 and 8 characters left, 5 typed ones become 2. The comparison keeps
        // the unsigned subtraction from wrapping when the text is already at or over the limit.
        typed.resize(std::min(typed.size(), cps.size() >= limit ? 0 : limit - cps.size()));
    }
    cps.insert(from, typed);
    Apply(std::move(cps), static_cast<int>(from + typed.size()));
}

void InputField::Backspace() { HandleEditKey(EditKey::Backspace); }

void InputField::MoveCaret(int to, bool extend) {
    // Callers may pass one step too far: Left at the start asks for -1 and stays at 0.
    caret_ = std::clamp(to, 0, static_cast<int>(Characters().size()));
    if (!extend) anchor_ = caret_;
    Touched();
}

void InputField::HandleEditKey(EditKey key, bool extend) {
    // While the input method composes, the keys are its own.
    if (!composition_.empty() && key != EditKey::Paste && key != EditKey::SelectAll) return;
    const int length = static_cast<int>(Characters().size());
    const int from = std::min(caret_, anchor_);
    const int to = std::max(caret_, anchor_);
    switch (key) {
        case EditKey::Backspace:
        case EditKey::Delete: {
            std::u32string cps = Characters();
            // A selection is removed whole by either key. Without one, Backspace at the start and
            // Delete at the end change nothing.
            if (from != to) {
                cps.erase(static_cast<size_t>(from), static_cast<size_t>(to - from));
                Apply(std::move(cps), from);
            } else if (key == EditKey::Backspace && caret_ > 0) {
                cps.erase(static_cast<size_t>(caret_ - 1), 1);
                Apply(std::move(cps), caret_ - 1);
            } else if (key == EditKey::Delete && caret_ < length) {
                cps.erase(static_cast<size_t>(caret_), 1);
                Apply(std::move(cps), caret_);
            }
            break;
        }
        case EditKey::Left:
            // A plain arrow first collapses a selection to its edge instead of stepping: with
            // anchor 2 and caret 5, Left goes to 2 and Right to 5.
            MoveCaret(from != to && !extend ? from : caret_ - 1, extend);
            break;
        case EditKey::Right:
            MoveCaret(from != to && !extend ? to : caret_ + 1, extend);
            break;
        case EditKey::Home:
            MoveCaret(0, extend);
            break;
        case EditKey::End:
            MoveCaret(length, extend);
            break;
        case EditKey::SelectAll:
            anchor_ = 0;
            caret_ = length;
            Touched();
            break;
        case EditKey::Paste:
            // Pasted text takes the same path as typed text, so it is filtered, cut to the limit
            // and put in place of the selection.
            Insert(Runtime::Current().Platform().GetClipboardText());
            break;
        case EditKey::Submit:
            SetFocused(false);
            break;
    }
}

void InputField::SetComposition(std::string text, int cursor) {
    composition_ = std::move(text);
    // Measured on the new composition, so the text has to be stored first. The cursor counts
    // characters within the composition, not within the value.
    compositionCursor_ = std::clamp(cursor, 0, static_cast<int>(TextLayout::Decode(composition_).size()));
    Touched();
    Refresh();
}

void InputField::SetFocused(bool focused) {
    if (focused == focused_) return;
    // Set before the Stage is told, so a nested call with the same state ends at the check above
    // instead of recursing.
    focused_ = focused;
    if (focused_) {
        caret_ = anchor_ = static_cast<int>(Characters().size());
        Touched();
        Stage::Instance().SetFocus(this);
    } else {
        // Text still being composed is dropped, not committed; the end-of-edit callback gets the
        // value without it.
        composition_.clear();
        Refresh();
        // If the focus has already passed to another node, it is left there.
        if (Stage::Instance().Focus() == this) Stage::Instance().SetFocus(nullptr);
        if (onEndEdit_) onEndEdit_(value_);
    }
}

void InputField::OnClick(const PointerData&) {
    if (InteractableInHierarchy()) SetFocused(true);
}

void InputField::Draw(DrawContext& context, const LayoutBox& box) {
    DrawFill(context, box, TopColor(), BottomColor());
    if (!focused_) return;
    const Rect r = box.WorldRect();
    Render::Quad line;
    line.rect = {r.x, r.y + r.h - 3 * box.scale, r.w, 3 * box.scale};
    line.top = line.bottom = context.Fade(Color::Rgb(0x7fd0ff));
    context.AddQuad(line);

    // Where a character boundary of the shown text lies, in the frame's pixels.
    const float size = text_->Style().size;
    // The placeholder does not count as text, so in an empty field the caret stands at the left
    // padding.
    const std::vector<char32_t> shown = value_.empty() && composition_.empty() ? std::vector<char32_t>{}
                                                                                : TextLayout::Decode(text_->RichText());
    // Sums the advances in unscaled units and scales once at the end. An index past the text gives
    // the position after its last character.
    auto xAt = [&](int index) {
        float x = 0;
        for (int i = 0; i < index && i < static_cast<int>(shown.size()); ++i) x += context.Fonts().Advance(shown[i], size);
        return r.x + (kPadding + x) * box.scale;
    };
    const float middle = r.y + r.h * 0.5f;
    const float lineHeight = size * 1.15f * box.scale;
    if (HasSelection()) {
        const int from = std::min(caret_, anchor_), to = std::max(caret_, anchor_);
        Render::Quad selection;
        selection.rect = {xAt(from), middle - lineHeight * 0.5f, xAt(to) - xAt(from), lineHeight};
        selection.top = selection.bottom = context.Fade(Color::Rgb(0x3d6fb8, 0.9f));
        context.AddQuad(selection);
    }
    int caretIndex = caret_;
    if (!composition_.empty()) {
        // The composed text is underlined where it stands, the caret inside it where the input method has it.
        const int length = static_cast<int>(TextLayout::Decode(composition_).size());
        Render::Quad under;
        // Refresh put the composition in at caret_, so in the shown text it covers caret_ up to
        // caret_ + length.
        under.rect = {xAt(caret_), middle + lineHeight * 0.5f - 2 * box.scale, xAt(caret_ + length) - xAt(caret_),
                      2 * box.scale};
        under.top = under.bottom = context.Fade(Color::Rgb(0xffffff));
        context.AddQuad(under);
        caretIndex = caret_ + compositionCursor_;
    }
    // The caret blinks, and shows whole for a moment after every edit.
    const double since = Now() - touchedAt_;
    // One blink cycle lasts 1 second: 0.3 s after an edit the caret shows, at 0.7 s it is hidden,
    // at 1.2 s it shows again. Returning here skips nothing else, since the caret is drawn last.
    if (std::fmod(since, 2 * kCaretBlinkSeconds) >= kCaretBlinkSeconds) return;
    Render::Quad caret;
    // The minimum of 2 keeps the caret visible when the layout is scaled down.
    caret.rect = {xAt(caretIndex) + box.scale, middle - lineHeight * 0.5f, std::max(2.0f, 2.5f * box.scale), lineHeight};
    caret.top = caret.bottom = context.Fade(Color::Rgb(0xffffff));
    context.AddQuad(caret);
}

}  // namespace Velmora::UI
