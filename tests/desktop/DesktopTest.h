#pragma once
// Desktop tests draw with SDL's offscreen video driver and Mesa, so they need no display.
#include <gtest/gtest.h>

#include <memory>

#include "platform/RenderFrame.h"
#include "platform/sdl/SdlBackend.h"

namespace Velmora::Testing {

// Selects the offscreen video and dummy audio drivers; call before SDL starts.
void UseOffscreenDrivers();

class DesktopTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override { backend_.reset(); }

    // Replaces the window by one of the given size (points = pixels offscreen).
    void OpenWindow(int width, int height);
    Sdl::SdlBackend& Backend() { return *backend_; }
    Sdl::GlRenderer& Gl() { return backend_->Gl(); }
    // Draws the frame and reads the visible picture back. With VELMORA_TEST_PICTURES=DIR set, every
    // picture is also written there as <test>-<n>.png for a look.
    Render::TextureData DrawAndRead(const Render::Frame& frame);

private:
    std::unique_ptr<Sdl::SdlBackend> backend_;
    int pictures_ = 0;
};

struct Rgb {
    int r, g, b;
};
Rgb PixelAt(const Render::TextureData& image, int x, int y);
// Sum of the absolute channel differences.
int Distance(Rgb a, Rgb b);
Rgb ToRgb(Color c);

// Small procedural meshes for the 3D checks.
Render::MeshData Box(Vec3 size, Color color = {});
Render::MeshData Plane(float size, Color color = {});

Render::DrawItem QuadItem(Rect rect, Color top, Color bottom, float radius = 0);
Render::DrawItem TextItem(const std::string& utf8, float x, float baseline, float size, Color color);

}  // namespace Velmora::Testing
