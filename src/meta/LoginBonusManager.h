#pragma once
// The login-bonus calendar: the table's rows are a cycle, one row per counted login day. The gift of
// day k is the row at (k − 1) modulo the row count; the calendar shows that day and up to seven that
// follow, stopping at the end of the cycle rather than wrapping round to its start.
#include <vector>

#include "master/LoginBonusMaster.h"

namespace CommonLibrary {

class LoginBonusManager {
public:
    using Row = Velmora::Master::LoginBonusMaster::Param;

    // Today's row first; empty only when the calendar has no rows.
    static std::vector<const Row*> GetUpcomingLoginBonusList();
    // The same for any login count (counts below 1, from a damaged save, are taken modulo the cycle
    // like any other).
    static std::vector<const Row*> GetUpcomingLoginBonusList(int totalLoginCount);
    // Gives the player a row's gift: items by quantity, battle and support characters through the game
    // state. Other gift types give nothing.
    static void Grant(const Row& row);
};

}  // namespace CommonLibrary
