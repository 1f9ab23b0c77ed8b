/*
 * Wraps the login count into the table's cycle to pick the calendar rows, and passes a row's gift
 * on to RewardGrant once its type is in range.
 */
#include "meta/LoginBonusManager.h"

#include "core/Define.h"
#include "core/Enumerations.h"
#include "core/GameManager.h"
#include "master/MasterDataManager.h"
#include "meta/RewardGrant.h"
#include "platform/Log.h"

namespace CommonLibrary {

std::vector<const LoginBonusManager::Row*> LoginBonusManager::GetUpcomingLoginBonusList() {
    return GetUpcomingLoginBonusList(GameManager::Instance().PlayerInfo().TotalLoginCount());
}

std::vector<const LoginBonusManager::Row*> LoginBonusManager::GetUpcomingLoginBonusList(int totalLoginCount) {
    const auto& rows = Velmora::Master::MasterDataManager::Instance().LoginBonusMaster().param;
    const int n = static_cast<int>(rows.size());
    if (n == 0) return {};
    // Counts start at 1 and rows at 0: with 10 rows, count 12 gives 11 % 10 = 1, the second row.
    // Count 0 gives -1, as % keeps the sign, and the next line makes that 9.
    int index = (totalLoginCount - 1) % n;
    if (index < 0) index += n;  // a count below 1 still lands inside the cycle
    const int shown = Define::LOGINBONUS_DISPLAY_DATECOUNT;
    const int count = index + shown < n ? shown : n - index;
    std::vector<const Row*> list;
    list.reserve(static_cast<size_t>(count));
    for (int i = index; i < index + count; ++i) list.push_back(&rows[static_cast<size_t>(i)]);
    return list;
}

void LoginBonusManager::Grant(const Row& row) {
    const int type = row.BonusType();
    // The same number is cast to RewardType below, so only the range the two enumerations share
    // may pass.
    if (type < static_cast<int>(ProductType::Item) || type > static_cast<int>(ProductType::SupportChara)) {
        Velmora::Log::Get("core").warn("login bonus {}: gift type {} gives nothing", row.Id(), type);
        return;
    }
    RewardGrant::Grant(static_cast<RewardType>(type), row.BonusId(), row.Quantity());
}

}  // namespace CommonLibrary
