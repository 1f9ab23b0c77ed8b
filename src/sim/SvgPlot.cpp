/*
 * Turns a Plot into one SVG string in a single pass. ToSvg first finds the range of the finite
 * points, widens it to zero and to round steps, and then maps data to pixels with px and py. Grid,
 * frame and labels are written before the series, so the curves lie on top. NiceStep and Tick
 * choose the tick distance and its text, and EscapeXml guards the caller's strings. Grid lines,
 * frame and texts carry class names but no colours, so the embedding page has to style them.
 */
#include "sim/SvgPlot.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Velmora::Sim {
namespace {

// A round step that cuts `span` into about `count` parts: 1, 2 or 5 times a power of ten.
double NiceStep(double span, int count) {
    if (span <= 0) return 1;
    // For a span of 130 in 6 parts, raw is about 21.7 and power is 10. Steps of 10 and 20 are too
    // small, so the result is 50.
    const double raw = span / count;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0, 10.0}) {
        if (raw <= m * power) return m * power;
    }
    return 10 * power;
}

// Shortens large values to fit the left margin: 1234567 becomes 1.235M and 12500 becomes 12.5k.
// Below ten thousand whole numbers stay whole, and fractions keep three significant digits.
std::string Tick(double value) {
    const double a = std::abs(value);
    if (a >= 1e6) return fmt::format("{:.4g}M", value / 1e6);
    if (a >= 1e4) return fmt::format("{:.4g}k", value / 1e3);
    if (a == std::floor(a)) return fmt::format("{:.0f}", value);
    return fmt::format("{:.3g}", value);
}

}  // namespace

// Works in one pass over the input, so the ampersands it adds are not escaped again. Bytes outside
// the five special characters are copied as they are, which keeps UTF-8 text intact.
std::string EscapeXml(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string Plot::ToSvg(int width, int height) const {
    constexpr double kLeft = 70, kRight = 20, kTop = 34, kBottom = 46;
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    bool any = false;
    for (const PlotSeries& s : series) {
        for (const auto& [x, y] : s.points) {
            if (!std::isfinite(x) || !std::isfinite(y)) continue;
            // The first finite point sets all four limits. Starting from the zeros instead would
            // hide a maximum below zero.
            xMin = any ? std::min(xMin, x) : x;
            xMax = any ? std::max(xMax, x) : x;
            yMin = any ? std::min(yMin, y) : y;
            yMax = any ? std::max(yMax, y) : y;
            any = true;
        }
    }
    // Counts and levels read best from zero.
    yMin = std::min(yMin, 0.0);
    xMin = std::min(xMin, 0.0);
    // An empty plot or one flat at zero gets a range of 1, because px and py divide by the range.
    if (xMax <= xMin) xMax = xMin + 1;
    if (yMax <= yMin) yMax = yMin + 1;
    const double xStep = NiceStep(xMax - xMin, 6);
    const double yStep = NiceStep(yMax - yMin, 5);
    // Moves the upper end to a multiple of the step: a maximum of 130 with step 50 becomes 150,
    // and from zero the ticks are 0, 50, 100 and 150.
    xMax = std::ceil(xMax / xStep) * xStep;
    yMax = std::ceil(yMax / yStep) * yStep;
    const double plotW = width - kLeft - kRight;
    const double plotH = height - kTop - kBottom;
    auto px = [&](double x) { return kLeft + (x - xMin) / (xMax - xMin) * plotW; };
    // SVG counts y downwards, so the value is subtracted from the bottom edge. At the default
    // height of 320, plotH is 240, yMin lands at 274 and yMax at 34.
    auto py = [&](double y) { return kTop + plotH - (y - yMin) / (yMax - yMin) * plotH; };

    std::string svg = fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"plot\" data-curve=\"{}\" width=\"{}\" height=\"{}\" "
        "viewBox=\"0 0 {} {}\" role=\"img\">\n",
        EscapeXml(id), width, height, width, height);
    svg += fmt::format("<title>{}</title>\n", EscapeXml(title));
    svg += fmt::format("<text x=\"{}\" y=\"20\" class=\"plot-title\">{}</text>\n", kLeft, EscapeXml(title));
    svg += "<g class=\"grid\">\n";
    // The half step of slack keeps the last tick when repeated addition of a fraction such as 0.2
    // ends slightly above yMax.
    for (double y = yMin; y <= yMax + yStep / 2; y += yStep) {
        svg += fmt::format("<line x1=\"{:.1f}\" y1=\"{:.1f}\" x2=\"{:.1f}\" y2=\"{:.1f}\"/>", kLeft, py(y),
                           kLeft + plotW, py(y));
        svg += fmt::format("<text x=\"{:.1f}\" y=\"{:.1f}\" class=\"tick ytick\">{}</text>\n", kLeft - 6, py(y) + 4,
                           Tick(y));
    }
    for (double x = xMin; x <= xMax + xStep / 2; x += xStep) {
        svg += fmt::format("<text x=\"{:.1f}\" y=\"{:.1f}\" class=\"tick xtick\">{}</text>\n", px(x), kTop + plotH + 16,
                           Tick(x));
    }
    svg += "</g>\n";
    svg += fmt::format("<rect x=\"{}\" y=\"{}\" width=\"{:.1f}\" height=\"{:.1f}\" class=\"frame\"/>\n", kLeft, kTop,
                       plotW, plotH);
    svg += fmt::format("<text x=\"{:.1f}\" y=\"{}\" class=\"axis-label\">{}</text>\n", kLeft + plotW / 2, height - 8,
                       EscapeXml(xLabel));
    svg += fmt::format("<text x=\"14\" y=\"{:.1f}\" class=\"axis-label\" transform=\"rotate(-90 14 {:.1f})\">{}</text>\n",
                       kTop + plotH / 2, kTop + plotH / 2, EscapeXml(yLabel));
    double legendX = kLeft + 8;
    for (const PlotSeries& s : series) {
        std::string points;
        for (const auto& [x, y] : s.points) {
            // A point that is not finite is left out, and the line joins its neighbours directly.
            if (!std::isfinite(x) || !std::isfinite(y)) continue;
            if (!points.empty()) points += ' ';
            points += fmt::format("{:.1f},{:.1f}", px(x), py(y));
        }
        svg += fmt::format(
            "<polyline class=\"series\" data-series=\"{}\" fill=\"none\" stroke=\"{}\" stroke-width=\"2\"{} "
            "points=\"{}\"/>\n",
            EscapeXml(s.name), EscapeXml(s.color), s.dashed ? " stroke-dasharray=\"6 4\"" : "", points);
        // Dots mark the single measurements; beyond 60 points they would crowd the line, and
        // dashed series get none.
        if (!s.dashed && s.points.size() <= 60) {
            for (const auto& [x, y] : s.points) {
                svg += fmt::format("<circle cx=\"{:.1f}\" cy=\"{:.1f}\" r=\"3\" fill=\"{}\"/>", px(x), py(y),
                                   EscapeXml(s.color));
            }
            svg += '\n';
        }
        svg += fmt::format("<line x1=\"{:.1f}\" y1=\"{:.1f}\" x2=\"{:.1f}\" y2=\"{:.1f}\" stroke=\"{}\" stroke-width=\"2\"{}/>",
                           legendX, kTop + 12, legendX + 18, kTop + 12, EscapeXml(s.color),
                           s.dashed ? " stroke-dasharray=\"6 4\"" : "");
        svg += fmt::format("<text x=\"{:.1f}\" y=\"{:.1f}\" class=\"legend\">{}</text>\n", legendX + 22, kTop + 16,
                           EscapeXml(s.name));
        // The text width is estimated from the byte length, as nothing here can measure a font. A
        // name of 8 bytes moves the next entry 88 pixels to the right.
        legendX += 34 + 9.0 * static_cast<double>(s.name.size()) * 0.75;
    }
    svg += "</svg>\n";
    return svg;
}

}  // namespace Velmora::Sim
