/*
 * Holds the look of a rectangular node: two colours, a corner radius, a textured part and a
 * rotation. The setters only store values, and flat colour is just a gradient whose two ends are
 * equal.
 */
#pragma once
// A filled rectangle: flat colour or a vertical gradient, rounded corners, optionally a texture.
#include "platform/RenderFrame.h"
#include "platform/ui/Node.h"

namespace Velmora::UI {

class Image : public Node {
public:
    explicit Image(std::string name, Color color = {1, 1, 1, 1}) : Node(std::move(name)), top_(color), bottom_(color) {}

    void SetColor(Color color) { top_ = bottom_ = color; }
    void SetGradient(Color top, Color bottom) {
        top_ = top;
        bottom_ = bottom;
    }
    Color TopColor() const { return top_; }
    Color BottomColor() const { return bottom_; }
    void SetCornerRadius(float radius) { cornerRadius_ = radius; }
    float CornerRadius() const { return cornerRadius_; }
    // Giving only a texture also puts the uv back to the whole image, so an earlier sub-rectangle
    // does not carry over.
    void SetTexture(Render::TextureId texture, Rect uv = {0, 0, 1, 1}) {
        texture_ = texture;
        uv_ = uv;
    }
    Render::TextureId Texture() const { return texture_; }
    // The part of the texture shown, in its 0..1 coordinates.
    Rect TextureUv() const { return uv_; }
    void SetRotation(float degrees) { rotation_ = degrees; }

    void Draw(DrawContext& context, const LayoutBox& box) override;
    std::string Describe() const override { return "Image"; }

protected:
    // Takes its colours as arguments instead of reading top_ and bottom_, so a subclass can call
    // it from its own Draw, as InputField does for its background.
    void DrawFill(DrawContext& context, const LayoutBox& box, Color top, Color bottom) const;

private:
    Color top_;
    Color bottom_;
    float cornerRadius_ = 0;
    Render::TextureId texture_ = 0;
    Rect uv_{0, 0, 1, 1};
    float rotation_ = 0;
};

}  // namespace Velmora::UI
