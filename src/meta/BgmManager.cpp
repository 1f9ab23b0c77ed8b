/*
 * Picks a track's master row, loads its audio and hands it to the sound manager. PlayBgm looks up
 * a given id or draws a random row for 0, and both ways end in PlayBgmByMaster, the one place that
 * deals with a null row. The list functions return light wrappers that point into the master
 * tables.
 */
#include "meta/BgmManager.h"

#include <algorithm>

#include "content/ResourceLoader.h"
#include "core/Enumerations.h"
#include "core/GameManager.h"
#include "master/MasterDataManager.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "presentation/sound/SoundManager.h"

namespace CommonLibrary {

using Velmora::Master::MasterDataManager;
using BgmRow = Velmora::Master::BgmMaster::Param;

bool BgmData::IsPlayable() const {
    // A track that is not marked as locked needs no entry in the player's unlocked list.
    if (!master->Locked()) return true;
    const auto unlocked = GameManager::Instance().UnLockedBgmIdList();
    return std::find(unlocked.begin(), unlocked.end(), master->Id()) != unlocked.end();
}

// Compares with the player's saved choice, not with the audio that is running.
bool BgmData::IsPlaying() const { return master->Id() == GameManager::Instance().PlayerInfo().PlayingBgmId(); }

const char* BgmData::BgmTypeString() const { return master->BgmType() == 1 ? "タイトル" : "バトル"; }

BgmManager& BgmManager::Instance() { return Velmora::Runtime::Current().Singleton<BgmManager>(); }

void BgmManager::PlayBgm(int id) {
    if (id != 0) {
        PlaySpecificBgm(id);
    } else {
        PlayBgmByMaster(GetRandomBgm());
    }
}

void BgmManager::PlaySpecificBgm(int id) { PlayBgmByMaster(MasterDataManager::Instance().GetBgmMasterById(id)); }

void BgmManager::PlayBgmByMaster(const BgmRow* row) {
    if (row == nullptr) {
        Velmora::Log::Get("sound").warn("no such music; the current one plays on");
        return;
    }
    // Set before the load finishes, so it names the track asked for even if its audio has not
    // started.
    requestedId_ = row->Id();
    // If request 1 is still loading when request 2 is made, the callback of request 1 finds 1
    // against 2 and drops its track.
    const uint64_t request = ++request_;
    Velmora::ResourceLoader::LoadBgm(row->ResourceName(), [this, request](const Velmora::BgmDataAsset& track) {
        if (request != request_) return;  // another track was asked for meanwhile
        Velmora::SoundManager::Instance().PlayBgm(track, 1, 0.5f);
    });
}

std::vector<const BgmRow*> BgmManager::PlayableBattleBgmMasterList() const {
    std::vector<const BgmRow*> list;
    for (const BgmRow& row : MasterDataManager::Instance().BgmMaster().param) {
        if (row.BgmType() == static_cast<int>(BgmType::Battle) && BgmData{&row}.IsPlayable()) list.push_back(&row);
    }
    return list;
}

const BgmRow* BgmManager::GetRandomBgm() const {
    const auto list = PlayableBattleBgmMasterList();
    // There is no index to draw from an empty list; the null makes PlayBgmByMaster keep the
    // current music.
    if (list.empty()) return nullptr;
    // The index is valid only below the size: for 5 tracks, 0 to 4.
    const int index = Velmora::Runtime::Current().Random().Range(0, static_cast<int>(list.size()));
    return list[static_cast<size_t>(index)];
}

std::vector<BgmData> BgmManager::BgmList() {
    std::vector<BgmData> list;
    for (const BgmRow& row : MasterDataManager::Instance().BgmMaster().param) list.push_back({&row});
    std::stable_sort(list.begin(), list.end(),
                     [](const BgmData& a, const BgmData& b) { return a.master->OrderNo() < b.master->OrderNo(); });
    return list;
}

std::vector<TitleData> BgmManager::TitleList() {
    std::vector<TitleData> list;
    for (const auto& row : MasterDataManager::Instance().TitleMaster().param) list.push_back({&row});
    std::stable_sort(list.begin(), list.end(),
                     [](const TitleData& a, const TitleData& b) { return a.master->OrderNo() < b.master->OrderNo(); });
    return list;
}

}  // namespace CommonLibrary
