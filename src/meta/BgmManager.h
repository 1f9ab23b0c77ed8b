#pragma once
// Which music plays: a chosen track, or a random one of the playable battle tracks. Locked tracks become
// playable once an achievement reward unlocks them. The audio itself is the sound manager's.
#include <vector>

#include "master/BgmMaster.h"
#include "master/TitleMaster.h"

namespace CommonLibrary {

// One track as the music list shows it.
struct BgmData {
    const Velmora::Master::BgmMaster::Param* master = nullptr;

    int Id() const { return master->Id(); }
    const Velmora::Master::BgmMaster::Param& Master() const { return *master; }
    bool IsPlayable() const;
    bool IsPlaying() const;
    const char* BgmTypeString() const;
};

struct TitleData {
    const Velmora::Master::TitleMaster::Param* master = nullptr;

    int Id() const { return master->Id(); }
    const Velmora::Master::TitleMaster::Param& Master() const { return *master; }
};

class BgmManager {
public:
    static BgmManager& Instance();

    // 0: a random playable battle track.
    void PlayBgm(int id);
    void PlaySpecificBgm(int id);
    void PlayBgmByMaster(const Velmora::Master::BgmMaster::Param* row);
    std::vector<const Velmora::Master::BgmMaster::Param*> PlayableBattleBgmMasterList() const;
    const Velmora::Master::BgmMaster::Param* GetRandomBgm() const;

    // The rows in list order (orderNo, stable), as the music and title lists show them.
    static std::vector<BgmData> BgmList();
    static std::vector<TitleData> TitleList();

    // The track most recently asked for (0 before any), for tests and the simulator.
    int RequestedBgmId() const { return requestedId_; }

private:
    int requestedId_ = 0;
    uint64_t request_ = 0;  // a newer request wins over a load still running for an older one
};

}  // namespace CommonLibrary
