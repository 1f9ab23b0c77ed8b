#pragma once
// Sort orders of the canvases: screens at 0 (later loads on top), then the process-wide overlays.
namespace Velmora::CanvasOrder {

constexpr int kScreen = 0;
constexpr int kHeader = 100;
constexpr int kPopup = 200;
constexpr int kTutorial = 250;  // the tutorial's guide speaks over the pop-ups of its steps
constexpr int kLoading = 300;
constexpr int kTransition = 400;
constexpr int kTapEffect = 500;  // the tap ripple, over everything

}  // namespace Velmora::CanvasOrder
