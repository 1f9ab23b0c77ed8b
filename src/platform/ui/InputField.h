#pragma once
// A one-line text entry: a tap focuses it; typed text (from the platform's text input, or from UI
// automation) goes into the focused field, up to a length in characters.
#include <functional>
#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Velmora::UI {

class InputField : public Image {
public:
    explicit InputField(std::string name, std::string placeholder = {});
    ~InputField() override;

    const std::string& Value() const { return value_; }
    // Replaces the text (cut to the length limit); onValueChanged runs when it changed.
    void SetValue(std::string value);
    void Insert(std::string_view text);
    void Backspace();
    void SetMaxLength(int characters) { maxLength_ = characters; }
    void SetOnValueChanged(std::function<void(const std::string&)> fn) { onChanged_ = std::move(fn); }
    void SetOnEndEdit(std::function<void(const std::string&)> fn) { onEndEdit_ = std::move(fn); }
    bool IsFocused() const { return focused_; }
    void SetFocused(bool focused);

    bool HandlesPointer() const override { return true; }
    void OnClick(const PointerData&) override;
    void Draw(DrawContext& context, const LayoutBox& box) override;
    std::string DisplayText() const override { return value_; }
    std::string Describe() const override { return focused_ ? "InputField focused" : "InputField"; }

private:
    void Refresh();

    std::string value_;
    std::string placeholder_;
    int maxLength_ = 0;  // 0: no limit
    bool focused_ = false;
    Text* text_;
    std::function<void(const std::string&)> onChanged_;
    std::function<void(const std::string&)> onEndEdit_;
};

}  // namespace Velmora::UI
