/*
 * Holds the credits as a compile-time table and renders it as one text for display. Entries hands
 * out the table itself, while Text walks it in order and groups it under headings by kind.
 */
#include "presentation/Credits.h"

#include <fmt/format.h>

#include <array>

namespace Velmora {
namespace {

using Kind = CreditEntry::Kind;

// Keep the entries of one kind together: Text starts a heading wherever the kind changes, so a
// library placed after the font would bring its heading up a second time. An empty last field
// means that no file names are listed.
constexpr std::array kEntries{
    CreditEntry{Kind::Library, "SDL2", "ウィンドウ・入力・音声", "zlib License", "libSDL2-2.0.so"},
    CreditEntry{Kind::Library, "SDL2_ttf", "文字の描画", "zlib License", "libSDL2_ttf-2.0.so"},
    CreditEntry{Kind::Library, "FreeType", "フォントの読み込み（SDL2_ttf 経由）", "FreeType License (FTL)", ""},
    CreditEntry{Kind::Library, "libepoxy", "OpenGL の呼び出し", "MIT License", "libepoxy.so"},
    CreditEntry{Kind::Library, "stb", "PNG と JPEG 画像の読み書き", "MIT License / Public Domain", "libstb.so"},
    CreditEntry{Kind::Library, "FluidSynth", "音楽の演奏", "LGPL-2.1-or-later", "libfluidsynth.so"},
    CreditEntry{Kind::Library, "libcurl", "クラウドバックアップの通信", "curl License", "libcurl.so"},
    CreditEntry{Kind::Library, "toml++", "設定ファイルの読み込み", "MIT License", "libtomlplusplus.so"},
    CreditEntry{Kind::Library, "zlib", "セーブコードの圧縮", "zlib License", "libz.so"},
    CreditEntry{Kind::Library, "spdlog", "ログ", "MIT License", "libspdlog.so"},
    CreditEntry{Kind::Library, "{fmt}", "文字列の組み立て", "MIT License", "libfmt.so"},
    CreditEntry{Kind::Library, "GNU C++ Library (libstdc++)", "C++ 標準ライブラリ",
                "GPL-3.0-or-later WITH GCC-exception-3.1", "libstdc++.so libgcc_s.so"},
    CreditEntry{Kind::Library, "GNU C Library", "C 標準ライブラリ", "LGPL-2.1-or-later", "libc.so libm.so"},
    CreditEntry{Kind::CompiledIn, "JSON for Modern C++ (nlohmann/json)", "セーブと記録の読み書き", "MIT License", ""},
    CreditEntry{Kind::CompiledIn, "CLI11", "コマンドラインの解析", "BSD-3-Clause", ""},
    CreditEntry{Kind::CompiledIn, "UTF8-CPP", "データ表の文字の読み込み", "BSL-1.0", ""},
    CreditEntry{Kind::Font, "VL Gothic", "ゲーム内の文字", "BSD-3-Clause（M+ FONTS License の部分を含む）", ""},
    CreditEntry{Kind::SoundFont, "TimGM6mb", "音楽の音色", "GPL-2.0", ""},
};

std::string_view Heading(Kind kind) {
    switch (kind) {
        case Kind::Library:
            return "使用しているライブラリ";
        case Kind::CompiledIn:
            return "組み込んでいるライブラリ";
        case Kind::Font:
            return "フォント";
        case Kind::SoundFont:
            return "音色（サウンドフォント）";
    }
    // Reached only by a kind without a case above; its heading would be an empty pair of brackets.
    return "";
}

}  // namespace

// The span points into the static table, so it stays valid and copies nothing.
std::span<const CreditEntry> Credits::Entries() { return kEntries; }

std::string Credits::Text() {
    std::string text = "Velmora\n企画・プログラム・グラフィック・音楽\n　Velmora 開発チーム\n";
    const CreditEntry* previous = nullptr;
    for (const CreditEntry& entry : kEntries) {
        // The null test gives the first entry its heading; after that only a change of kind does.
        if (previous == nullptr || previous->kind != entry.kind) text += fmt::format("\n【{}】\n", Heading(entry.kind));
        previous = &entry;
        text += fmt::format("{}（{}）\n　{}\n", entry.name, entry.use, entry.licence);
        // SDL2 gets three lines: name with use, licence, files. FreeType has no files and gets
        // two.
        if (!entry.files.empty()) text += fmt::format("　{}\n", entry.files);
    }
    return text;
}

}  // namespace Velmora
