#pragma once
// Bringing a save code into a data folder, as velmora-save import and the settings pop-up do it: the
// code is checked in full, and the save of the game read from it, before anything on the disk changes;
// the save it replaces stays beside the new one under a name of its own.
#include <string>
#include <string_view>

#include "platform/DataDirectory.h"
#include "platform/DateTime.h"
#include "platform/Result.h"

namespace Velmora {

class SaveImport {
public:
    enum class Refusal { Empty, NotACode, NewerVersion, Damaged, SaveDoesNotRead };
    struct Refused {
        Refusal kind;
        std::string why;  // for the log and the command line
    };

    // The save file's text a code carries, once the code reads whole (SaveCode) and so does every record
    // of the save in it; without a cloud backup's code and password, should an older code carry them.
    static Result<std::string, Refused> Check(std::string_view code);
    // The save file's text without the player's cloud backup code and password, as a save code carries
    // it: a code pasted into a chat must not hand over the backup, and the importer's next backup
    // must become a backup of its own instead of overwriting the exporter's.
    static Result<std::string> WithoutBackupIdentity(std::string_view saveText);
    // Whether the save's battle characters exist and its battle slots hold owned ones (a save that
    // fails would load and never fight); the reason names the record.
    static Result<void> CheckBattleCharasOf(std::string_view saveText);
    // What the settings pop-up tells the player of a refusal.
    static std::string Message(Refusal kind);
    // "A.dat.before-import-YYYYMMDD-HHMMSS" (then "-2", "-3" …): a name beside the save taken by no file.
    static std::string BeforeImportName(const DataDirectory& data, DateTime now);
    // "A.dat.before-<what>-YYYYMMDD-HHMMSS" likewise, for a save replaced by something else (a restore).
    static std::string AsideName(const DataDirectory& data, std::string_view what, DateTime now);
};

}  // namespace Velmora
