// The desktop game: `velmora` runs until the window closes; `--frames N --screenshot FILE` renders N
// frames and writes the last one as a PNG (for tests and bug reports).
#include <variant>

#include "app/DesktopApp.h"
#include "app/GameApp.h"

int main(int argc, char** argv) {
    auto parsed = Velmora::DesktopApp::ParseArguments(argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
    return Velmora::DesktopApp::Run(std::get<Velmora::DesktopApp::Options>(parsed), [] { Velmora::StartGame(); });
}
