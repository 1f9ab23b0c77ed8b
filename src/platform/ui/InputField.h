#pragma once
// A one-line text entry. A tap focuses it; while it has focus the stage asks the platform for text
// input (Backend::StartTextInput) and hands it what the player does (TextInputEvent, in order):
// committed text goes in at the caret, replacing the selection; the input method's composition shows
// underlined at the caret until it is committed; Backspace/Delete remove the selection or the
// character beside the caret; Left/Right/Home/End move the caret (with Shift they select); Ctrl+A
// selects everything; Ctrl+V pastes the clipboard; Enter ends the editing. A tap elsewhere ends it too.
// The field keeps to its length in characters and, when given, to its allowed characters (a pasted
// "482 109 3756" becomes "4821093756" in a field of digits; full-width digits count as digits).
#include <functional>
#include <string>
#include <string_view>

#include "platform/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Velmora::UI {

class InputField : public Image {
public:
    explicit InputField(std::string name, std::string placeholder = {});
    ~InputField() override;

    const std::string& Value() const { return value_; }
    // Replaces the text (cut to the length limit, the caret at its end); onValueChanged runs when it changed.
    void SetValue(std::string value);
    // Types `text` at the caret as the player would: the selection goes, disallowed characters are left
    // out, and what would pass the length limit is cut off.
    void Insert(std::string_view text);
    void Backspace();
    void HandleEditKey(EditKey key, bool extend = false);
    // What the input method is composing, shown at the caret and not yet part of the value.
    void SetComposition(std::string text, int cursor);
    const std::string& Composition() const { return composition_; }
    void SetMaxLength(int characters) { maxLength_ = characters; }
    int MaxLength() const { return maxLength_; }
    // Only these characters may be typed or pasted; empty: any.
    void SetAllowedCharacters(std::u32string characters) { allowed_ = std::move(characters); }
    void SetDigitsOnly() { SetAllowedCharacters(U"0123456789"); }
    bool DigitsOnly() const { return allowed_ == U"0123456789"; }
    // The caret and the selection's other end, in characters from the start.
    int Caret() const { return caret_; }
    int SelectionAnchor() const { return anchor_; }
    bool HasSelection() const { return caret_ != anchor_; }

    void SetOnValueChanged(std::function<void(const std::string&)> fn) { onChanged_ = std::move(fn); }
    void SetOnEndEdit(std::function<void(const std::string&)> fn) { onEndEdit_ = std::move(fn); }
    bool IsFocused() const { return focused_; }
    void SetFocused(bool focused);

    bool HandlesPointer() const override { return true; }
    void OnClick(const PointerData&) override;
    void Draw(DrawContext& context, const LayoutBox& box) override;
    std::string DisplayText() const override { return value_; }
    std::string Describe() const override { return focused_ ? "InputField focused" : "InputField"; }

    // How long the caret shows and hides while it blinks; it shows whole after every edit.
    static constexpr double kCaretBlinkSeconds = 0.5;

private:
    void Refresh();
    // Puts `cps` in as the value with the caret at `caret`; runs onValueChanged when the value changed.
    void Apply(std::u32string cps, int caret);
    bool Allows(char32_t& c) const;
    std::u32string Characters() const;
    void MoveCaret(int to, bool extend);
    void Touched();

    std::string value_;
    std::string placeholder_;
    std::string composition_;
    int compositionCursor_ = 0;
    std::u32string allowed_;
    int maxLength_ = 0;  // 0: no limit
    int caret_ = 0;
    int anchor_ = 0;
    double touchedAt_ = 0;  // real time of the last edit or caret move, for the blink
    bool focused_ = false;
    Text* text_;
    std::function<void(const std::string&)> onChanged_;
    std::function<void(const std::string&)> onEndEdit_;
};

}  // namespace Velmora::UI
