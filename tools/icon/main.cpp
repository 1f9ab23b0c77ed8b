// velmora-icon: draws the game's application icon, the indigo tile with the cut sky crystal and its
// spark, as an SVG and as PNG files at the sizes desktops look for. Both come from one list of
// shapes, so the small pictures and the scalable one never drift apart.
//   velmora-icon OUT_DIR   writes OUT_DIR/velmora.svg and OUT_DIR/<N>x<N>/velmora.png
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <stb_image_write.h>

namespace {

// Rasterize scales from this size and RoundedSquare measures from it, while the SVG header spells
// out 256 itself, so a change here has to be made there too.
constexpr double kCanvas = 256.0;  // the shapes are laid out on a 256 × 256 canvas
constexpr std::array kPngSizes{16, 24, 32, 48, 64, 128, 256, 512};

struct Point {
    double x = 0.0;
    double y = 0.0;
};

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

// One filled polygon, painted over the ones before it.
struct Shape {
    std::vector<Point> points;
    Rgba color;
};

// Joins four quarter arcs of 13 points each, 52 in all; the straight sides are simply the lines
// between one arc's end and the next one's start. With inset 8 and radius 48 the arc centres lie
// at 56 and 200, and the outline runs from 8 to 248.
std::vector<Point> RoundedSquare(double inset, double radius) {
    std::vector<Point> points;
    const double lo = inset + radius;
    const double hi = kCanvas - inset - radius;
    const std::array<Point, 4> corners{Point{hi, lo}, Point{hi, hi}, Point{lo, hi}, Point{lo, lo}};
    constexpr int kArcSteps = 12;
    for (int corner = 0; corner < 4; ++corner) {
        // With y pointing down, angles grow clockwise. Corner 0, the top right, starts at -90
        // degrees (straight up) and ends at 0 (right), where corner 1 takes over. The order of the
        // centres must match this, or the outline crosses itself.
        const double start = (corner - 1) * M_PI / 2.0;
        for (int step = 0; step <= kArcSteps; ++step) {
            const double angle = start + step * (M_PI / 2.0) / kArcSteps;
            points.push_back({corners[static_cast<std::size_t>(corner)].x + radius * std::cos(angle),
                              corners[static_cast<std::size_t>(corner)].y + radius * std::sin(angle)});
        }
    }
    return points;
}

std::vector<Point> Disc(Point center, double radius) {
    std::vector<Point> points;
    constexpr int kSteps = 64;
    for (int step = 0; step < kSteps; ++step) {
        const double angle = step * 2.0 * M_PI / kSteps;
        points.push_back({center.x + radius * std::cos(angle), center.y + radius * std::sin(angle)});
    }
    return points;
}

// A four-pointed spark: long points up and down, short ones to the sides.
std::vector<Point> Spark(Point c, double tall, double wide, double waist) {
    // The waist points sit on the diagonals and must stay close to the centre for the shape to
    // pinch in. For a tall of 30 and a wide of 18, a straight edge would cross the diagonal at
    // 11.25, so 5 gives a sharp star.
    return {{c.x, c.y - tall}, {c.x + waist, c.y - waist}, {c.x + wide, c.y}, {c.x + waist, c.y + waist},
            {c.x, c.y + tall}, {c.x - waist, c.y + waist}, {c.x - wide, c.y}, {c.x - waist, c.y - waist}};
}

std::vector<Shape> IconShapes() {
    // The four faces share the heart point and the outer corners, so they meet edge to edge. List
    // order is painting order: the tile has to come first and the sparks last.
    const Point top{128, 34}, right{190, 116}, bottom{128, 224}, left{66, 116}, heart{128, 122};
    return {
        {RoundedSquare(8, 48), {0x26, 0x1d, 0x4a, 255}},        // the tile
        {Disc({128, 138}, 96), {0x35, 0x2a, 0x6a, 255}},         // the glow behind the crystal
        {Disc({128, 138}, 70), {0x42, 0x36, 0x82, 255}},
        {{left, heart, bottom}, {0x2c, 0x86, 0xab, 255}},         // the crystal's four faces,
        {{right, bottom, heart}, {0x43, 0xb2, 0xd0, 255}},        // lit from the upper right
        {{top, heart, left}, {0x86, 0xdf, 0xec, 255}},
        {{top, right, heart}, {0xc4, 0xf5, 0xf8, 255}},
        {Spark({190, 58}, 30, 18, 5), {0xff, 0xd8, 0x66, 255}},  // the spark
        {Spark({64, 196}, 14, 9, 3), {0xff, 0xe9, 0xa8, 230}},
    };
}

// Counts how many edges a ray towards greater x crosses; an odd number means inside, which also
// holds for the concave spark. Comparing with > on both ends counts a vertex shared by two edges
// properly and skips level edges, so the division never meets a zero height.
bool Inside(const std::vector<Point>& polygon, double x, double y) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point& a = polygon[i];
        const Point& b = polygon[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

// Paints the shapes at SIZE × SIZE pixels, 4 × 4 samples a pixel for smooth edges.
std::vector<std::uint8_t> Rasterize(const std::vector<Shape>& shapes, int size) {
    constexpr int kSamples = 4;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4U);
    // Canvas units per pixel: 16 at size 16, 0.5 at size 512. The first sample of a 16-pixel
    // picture therefore lies at 0.125 × 16 = 2.
    const double scale = kCanvas / size;
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            std::array<double, 4> sum{};  // premultiplied colour and coverage
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const double x = (px + (sx + 0.5) / kSamples) * scale;
                    const double y = (py + (sy + 0.5) / kSamples) * scale;
                    // Starts fully transparent, so samples outside the tile's rounded corners stay
                    // that way.
                    std::array<double, 4> sample{};
                    for (const Shape& shape : shapes) {
                        if (!Inside(shape.points, x, y)) continue;
                        const double alpha = shape.color.a / 255.0;
                        // Source-over blending with premultiplied colour: the small spark's alpha
                        // of 230 gives about 0.902, leaving 0.098 of what lies beneath.
                        sample[0] = shape.color.r / 255.0 * alpha + sample[0] * (1.0 - alpha);
                        sample[1] = shape.color.g / 255.0 * alpha + sample[1] * (1.0 - alpha);
                        sample[2] = shape.color.b / 255.0 * alpha + sample[2] * (1.0 - alpha);
                        sample[3] = alpha + sample[3] * (1.0 - alpha);
                    }
                    for (std::size_t c = 0; c < 4; ++c) sum[c] += sample[c];
                }
            }
            const double coverage = sum[3] / (kSamples * kSamples);
            std::uint8_t* out = &pixels[(static_cast<std::size_t>(py) * static_cast<std::size_t>(size) +
                                         static_cast<std::size_t>(px)) * 4U];
            for (std::size_t c = 0; c < 3; ++c) {
                // PNG wants colour that is not premultiplied, so the sum is divided by the summed
                // alpha, not by 16. A pixel half covered by the tile keeps the tile's exact colour
                // with alpha 128, instead of a darkened edge.
                const double straight = sum[3] > 0.0 ? sum[c] / sum[3] : 0.0;
                out[c] = static_cast<std::uint8_t>(std::lround(std::clamp(straight, 0.0, 1.0) * 255.0));
            }
            out[3] = static_cast<std::uint8_t>(std::lround(std::clamp(coverage, 0.0, 1.0) * 255.0));
        }
    }
    return pixels;
}

std::string Svg(const std::vector<Shape>& shapes) {
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n";
    for (const Shape& shape : shapes) {
        svg += "  <polygon points=\"";
        char buffer[64];
        for (std::size_t i = 0; i < shape.points.size(); ++i) {
            std::snprintf(buffer, sizeof buffer, "%s%.2f,%.2f", i == 0 ? "" : " ", shape.points[i].x, shape.points[i].y);
            svg += buffer;
        }
        std::snprintf(buffer, sizeof buffer, "\" fill=\"#%02x%02x%02x\"", shape.color.r, shape.color.g, shape.color.b);
        svg += buffer;
        // Only the small spark is translucent; its 230 is written as 0.902, the same share the PNG
        // blending uses.
        if (shape.color.a != 255) {
            std::snprintf(buffer, sizeof buffer, " fill-opacity=\"%.3f\"", shape.color.a / 255.0);
            svg += buffer;
        }
        svg += "/>\n";
    }
    return svg + "</svg>\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: velmora-icon OUT_DIR\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    const std::vector<Shape> shapes = IconShapes();
    std::error_code error;
    std::filesystem::create_directories(out, error);
    std::ofstream svg(out / "velmora.svg", std::ios::binary | std::ios::trunc);
    svg << Svg(shapes);
    // Errors from creating the folder are not looked at above; a folder that could not be made
    // shows up here as a failed write.
    if (!svg.flush()) {
        std::fprintf(stderr, "velmora-icon: cannot write %s\n", (out / "velmora.svg").c_str());
        return 1;
    }
    for (const int size : kPngSizes) {
        const std::filesystem::path dir = out / (std::to_string(size) + "x" + std::to_string(size));
        std::filesystem::create_directories(dir, error);
        const std::vector<std::uint8_t> pixels = Rasterize(shapes, size);
        const std::string file = (dir / "velmora.png").string();
        // The last argument is the row stride in bytes, four for each pixel; a result of 0 means
        // failure.
        if (stbi_write_png(file.c_str(), size, size, 4, pixels.data(), size * 4) == 0) {
            std::fprintf(stderr, "velmora-icon: cannot write %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
