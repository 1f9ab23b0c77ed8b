/*
 * Opens a hidden offscreen window, draws hand-built frames in it and reads the picture back so
 * that tests can check single pixels. A test gets its window from SetUp or OpenWindow, fills a
 * frame with the quad, text and mesh builders, hands it to DrawAndRead and compares colours with
 * PixelAt, ToRgb and Distance. The window lives in backend_, so drawing needs an OpenWindow that
 * succeeded, and opening another one discards the renderer along with what was registered in it.
 */
#include "DesktopTest.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/sdl/PngFile.h"

namespace Velmora::Testing {

void UseOffscreenDrivers() {
    // The last argument overwrites a driver already set in the environment, so a developer's own
    // setting cannot bring up a real window.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Mesa unloads its driver when the last context goes; LeakSanitizer then finds the driver's own
    // allocations unreachable and reports them as ours. Keeping the driver loaded keeps them reachable.
    static void* const pinned = [] {
        // The first path that loads wins. With neither present the pointer stays null and the
        // tests run on without the pin. Being a static's initialiser, this runs once per process.
        for (const char* path :
             {"/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", "/usr/lib/aarch64-linux-gnu/dri/swrast_dri.so"}) {
            if (void* handle = dlopen(path, RTLD_NOW | RTLD_NODELETE)) return handle;
        }
        return static_cast<void*>(nullptr);
    }();
    (void)pinned;
}

void DesktopTest::SetUp() { OpenWindow(750, 1334); }

void DesktopTest::OpenWindow(int width, int height) {
    // The old window and its GL context go before the new ones are created, so two never exist
    // side by side.
    backend_.reset();
    UseOffscreenDrivers();
    Sdl::SdlBackend::Options options;
    options.width = width;
    options.height = height;
    options.paced = false;
    options.hidden = true;
    auto created = Sdl::SdlBackend::Create(options);
    // A failure returns here with backend_ still null, which leaves Backend() and Gl() nothing to
    // refer to.
    ASSERT_TRUE(created.ok()) << created.error();
    backend_ = std::move(*created);
}

Render::TextureData DesktopTest::DrawAndRead(const Render::Frame& frame) {
    Gl().Draw(frame);
    auto pixels = Gl().ReadPixels();
    EXPECT_TRUE(pixels.ok()) << (pixels.ok() ? "" : pixels.error());
    if (const char* dir = std::getenv("VELMORA_TEST_PICTURES"); dir != nullptr && pixels.ok()) {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "." + test->name();
        // Parameterised tests have slashes in their names, which would otherwise be taken as
        // directories.
        std::replace(name.begin(), name.end(), '/', '_');
        (void)Sdl::PngFile::Write(std::filesystem::path(dir) / (name + "-" + std::to_string(++pictures_) + ".png"),
                                  *pixels);
    }
    return pixels.ok() ? std::move(*pixels) : Render::TextureData{};
}

Rgb PixelAt(const Render::TextureData& image, int x, int y) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) {
        ADD_FAILURE() << "pixel " << x << "," << y << " outside " << image.width << "×" << image.height;
        // Far outside 0 to 255, so a check for closeness to a real colour fails as well.
        return {-1000, -1000, -1000};
    }
    // Rows run from the top, four bytes a pixel: in a 750 wide picture, x 2, y 1 starts at (750 +
    // 2) * 4 = 3008.
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4;
    return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]};
}

int Distance(Rgb a, Rgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

Rgb ToRgb(Color c) {
    return {static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f), static_cast<int>(c.b * 255 + 0.5f)};
}

// Each face has four vertices of its own, 24 in all, because corners shared between faces could
// not carry one flat normal per face.
Render::MeshData Box(Vec3 size, Color color) {
    Render::MeshData mesh;
    const Vec3 h = size * 0.5f;
    const Vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vec3 n : normals) {
        // Two axes across the face.
        const Vec3 u = std::abs(n.y) > 0 ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
        // For the normal (1, 0, 0), u is (0, 1, 0) and v is (0, 0, 1). With a = b = -1 the corner
        // is (1, -1, -1), which a size of (2, 4, 6) scales to (1, -2, -3).
        const Vec3 v = n.Cross(u);
        const auto base = static_cast<uint32_t>(mesh.vertices.size());
        for (const auto& [a, b] : {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}}) {
            const Vec3 p = n + u * a + v * b;
            mesh.vertices.push_back({{p.x * h.x, p.y * h.y, p.z * h.z}, n, color, {(a + 1) / 2, (b + 1) / 2}});
        }
        mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    return mesh;
}

// Lies at height 0 around the origin, facing up: a size of 40 reaches 20 units each way.
Render::MeshData Plane(float size, Color color) {
    const float s = size / 2;
    Render::MeshData mesh;
    mesh.vertices = {{{-s, 0, -s}, {0, 1, 0}, color, {0, 0}},
                     {{s, 0, -s}, {0, 1, 0}, color, {1, 0}},
                     {{s, 0, s}, {0, 1, 0}, color, {1, 1}},
                     {{-s, 0, s}, {0, 1, 0}, color, {0, 1}}};
    mesh.indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

Render::DrawItem QuadItem(Rect rect, Color top, Color bottom, float radius) {
    Render::DrawItem item;
    item.kind = Render::DrawItem::Kind::Quad;
    item.quad.rect = rect;
    item.quad.top = top;
    item.quad.bottom = bottom;
    item.quad.cornerRadius = radius;
    return item;
}

Render::DrawItem TextItem(const std::string& utf8, float x, float baseline, float size, Color color) {
    Render::DrawItem item;
    item.kind = Render::DrawItem::Kind::Text;
    item.text.utf8 = utf8;
    item.text.x = x;
    item.text.baseline = baseline;
    item.text.size = size;
    item.text.color = color;
    return item;
}

}  // namespace Velmora::Testing
