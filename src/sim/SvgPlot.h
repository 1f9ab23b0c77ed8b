#pragma once
// A small writer of line plots as inline SVG, for the simulator's report page: axes with round ticks,
// one polyline per series (dashed for targets), a legend. Everything is drawn by the page itself; it
// needs nothing from the network.
#include <string>
#include <vector>

namespace Velmora::Sim {

struct PlotSeries {
    std::string name;
    std::string color;  // CSS colour
    std::vector<std::pair<double, double>> points;
    bool dashed = false;  // a target rather than a measurement
};

struct Plot {
    std::string id;  // names the curve (data-curve)
    std::string title;
    std::string xLabel;
    std::string yLabel;
    std::vector<PlotSeries> series;

    std::string ToSvg(int width = 640, int height = 320) const;
};

// Text safe inside XML elements and attributes.
std::string EscapeXml(std::string_view text);

}  // namespace Velmora::Sim
