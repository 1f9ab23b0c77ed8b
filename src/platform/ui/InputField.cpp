/*
 * Holds a string and shows it through a child text node, or the placeholder while the string is
 * empty. Typing and erasing build a new string and hand it to SetValue, which cuts, compares,
 * redraws and notifies in that order. Focus is recorded twice, as a flag here and as a pointer in
 * the stage, and SetFocused keeps the two in step.
 */
#include "platform/ui/InputField.h"

#include "platform/Runtime.h"
#include "platform/ui/DrawContext.h"
#include "platform/ui/Stage.h"

namespace Velmora::UI {

InputField::InputField(std::string name, std::string placeholder)
    : Image(std::move(name), Color::Rgb(0x1a1f2e, 0.95f)), placeholder_(std::move(placeholder)) {
    SetRaycastTarget(true);
    SetCornerRadius(10);
    text_ = &Add<Text>("Text");
    text_->Stretch(16, 4, 16, 4);
    TextStyle style;
    style.hAlign = HAlign::Left;
    style.wrap = false;
    style.size = 28;
    text_->SetStyle(style);
    Refresh();
}

InputField::~InputField() {
    // The stage may already be gone while the runtime shuts down.
    if (focused_ && Runtime::HasCurrent() && Runtime::Current().HasSingleton<Stage>() &&
        Stage::Instance().Focus() == this) {
        // Clearing the flag first makes the stage's SetFocused(false) call return at once, so
        // onEndEdit_ does not run during destruction.
        focused_ = false;
        Stage::Instance().SetFocus(nullptr);
    }
}

void InputField::Refresh() {
    if (value_.empty()) {
        text_->SetText(placeholder_);
        text_->SetColor(Color::Rgb(0x8a90a6));
    } else {
        text_->SetText(value_);
        text_->SetColor(Color::Rgb(0xffffff));
    }
}

void InputField::SetValue(std::string value) {
    if (maxLength_ > 0) {
        const auto cps = TextLayout::Decode(value);
        // The limit counts decoded code points, not bytes. With a limit of 3 and "abc" held,
        // inserting "d" gives "abcd", is cut back to "abc", and ends at the comparison below
        // without a callback.
        if (cps.size() > static_cast<size_t>(maxLength_)) {
            value.clear();
            for (size_t i = 0; i < static_cast<size_t>(maxLength_); ++i) TextLayout::Append(value, cps[i]);
        }
    }
    if (value == value_) return;
    value_ = std::move(value);
    Refresh();
    if (onChanged_) onChanged_(value_);
}

void InputField::Insert(std::string_view text) { SetValue(value_ + std::string(text)); }

void InputField::Backspace() {
    auto cps = TextLayout::Decode(value_);
    if (cps.empty()) return;
    cps.pop_back();
    std::string out;
    for (char32_t c : cps) TextLayout::Append(out, c);
    SetValue(std::move(out));
}

void InputField::SetFocused(bool focused) {
    if (focused == focused_) return;
    // Set before the stage is told: Stage::SetFocus calls SetFocused(false) on the field that
    // loses focus, and the check above ends that recursion, so onEndEdit_ runs once.
    focused_ = focused;
    if (focused_) {
        Stage::Instance().SetFocus(this);
    } else {
        if (Stage::Instance().Focus() == this) Stage::Instance().SetFocus(nullptr);
        if (onEndEdit_) onEndEdit_(value_);
    }
}

void InputField::OnClick(const PointerData&) {
    if (InteractableInHierarchy()) SetFocused(true);
}

void InputField::Draw(DrawContext& context, const LayoutBox& box) {
    DrawFill(context, box, TopColor(), BottomColor());
    if (focused_) {
        Render::Quad line;
        const Rect r = box.WorldRect();
        line.rect = {r.x, r.y + r.h - 3 * box.scale, r.w, 3 * box.scale};
        line.top = line.bottom = Color::Rgb(0x7fd0ff);
        context.AddQuad(line);
    }
}

}  // namespace Velmora::UI
