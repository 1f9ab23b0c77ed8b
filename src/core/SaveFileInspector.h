#pragma once
// Reads a save file's text the way the game does and reports on it: the readable dump (every masked
// value unmasked, each time followed by its local date-time) and the check of every record.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Result.h"

namespace CommonLibrary {

class SaveFileInspector {
public:
    struct Problem {
        std::string entry;  // the save key, or "file" for the format of the file itself
        std::string why;
        bool missing = false;  // the entry is absent (the dump shows null for it)
        // Where the problem is, in a player's words: "the file", "the items (PlayerPrefsKeyItemOwnList)".
        std::string Where() const;
    };

    explicit SaveFileInspector(std::string_view fileText);

    // A problem's text as it may go to a terminal: control bytes and bytes that are no UTF-8 shown as
    // \xNN, cut at 200 bytes between characters, so that a broken file is never echoed back whole.
    static std::string TerminalText(std::string_view text);
    // What a save key holds, in a player's words ("the settings"); the key itself for one it does not know.
    static std::string_view EntryTitle(std::string_view key);

    // Everything that the game could not read from the file, entries missing from it included; empty
    // when the file is a whole save whose every record parses.
    const std::vector<Problem>& Problems() const { return problems_; }
    // One JSON object keyed by the eight save keys (null for an absent key), indented for reading; an
    // error when a record that is there does not read.
    Velmora::Result<std::string> Dump() const;

private:
    std::vector<Problem> problems_;
    // key -> readable JSON text of the record or wrapped list, in save order; empty text when absent.
    std::vector<std::pair<std::string, std::string>> readable_;
};

}  // namespace CommonLibrary
