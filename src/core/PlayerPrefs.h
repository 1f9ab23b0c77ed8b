#pragma once
// The key/value store behind the save file "A.dat": one line of entries "key : value : type" joined by
// " ; ", keys and values escaped. The text form (Serialize / Deserialize) is pure and apart from the
// file I/O of the store itself.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/DataDirectory.h"
#include "platform/Result.h"

namespace CommonLibrary {

class PlayerPrefs {
public:
    static constexpr std::string_view kFileName = "A.dat";

    using Value = std::variant<std::string, int32_t, bool, float, int64_t>;
    struct Entry {
        std::string key;
        Value value;
    };
    struct Problem {
        bool isError = false;    // an error line, else a warning line
        bool losesData = false;  // the entry's value could not be read
        std::string text;
    };
    struct Parsed {
        std::vector<Entry> entries;
        std::vector<Problem> problems;
    };

    // "\" -> "\\", then ";" -> "\;", then ":" -> "\:"; Unescape reverses it.
    static std::string Escape(std::string_view text);
    static std::string Unescape(std::string_view text);
    static std::string TypeName(const Value& value);
    static std::string ValueText(const Value& value);
    static std::string Serialize(const std::vector<Entry>& entries);
    static Parsed Deserialize(std::string_view text);

    explicit PlayerPrefs(const Velmora::DataDirectory& directory) : directory_(directory) {}

    // The file is read on the first use of any of these.
    bool HasKey(std::string_view key);
    std::optional<std::string> GetString(std::string_view key);
    void SetString(std::string_view key, std::string value);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Rewrites the whole file once anything has changed since start. A file that could not be read in
    // full is first kept aside, so that nothing the player had is overwritten.
    Velmora::Result<void> Flush();

    // A value in the file turned out unreadable (a record that does not parse, say).
    void MarkUnreadable(std::string_view why);
    bool IsUnreadable() const { return unreadable_; }
    // Why the file could not be read in full (the first fault found); empty when it could.
    const std::string& UnreadableReason() const { return unreadableReason_; }
    // Whether there was a save file at start (a first start has none).
    bool FileFound();
    // Renames an unreadable file to A.dat.unreadable-<ticks> now, before anything is written, and
    // returns where it went; Flush does the same on its own when this was not called.
    Velmora::Result<std::filesystem::path> KeepUnreadableAside();
    // Where the unreadable file was kept; empty until it was.
    const std::filesystem::path& KeptAsidePath() const { return keptAside_; }
    const std::vector<Entry>& Entries();
    // Forgets what was read, so that the next use reads the file again (after another save was put in
    // its place).
    void Reload();

private:
    void Start();
    Entry* Find(std::string_view key);

    const Velmora::DataDirectory& directory_;
    bool started_ = false;
    bool changed_ = false;
    bool unreadable_ = false;
    bool fileFound_ = false;
    std::string unreadableReason_;
    std::filesystem::path keptAside_;
    std::vector<Entry> entries_;
    std::unordered_map<std::string, size_t> index_;
};

}  // namespace CommonLibrary
