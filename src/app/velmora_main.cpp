// The desktop game. The window and the screens arrive with the engine layer; until then this entry
// point only says what it will start.
#include <cstdio>

int main() {
    std::puts("Velmora: デスクトップ版のウィンドウはまだ準備中です (the desktop window is not built yet).");
    return 0;
}
