#pragma once
// Published whenever the support-character selection changes which support character attends whom.

namespace Velmora {

struct AttendedSupportCharaChangedMessage {};

}  // namespace Velmora
