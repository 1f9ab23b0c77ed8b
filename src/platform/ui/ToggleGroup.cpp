/*
 * Keeps non-owning pointers to its toggles and, when one reports itself on, switches off the
 * others still on, with notification.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/Toggle.h"

namespace Velmora::UI {

void ToggleGroup::Unregister(Toggle& toggle) { std::erase(members_, &toggle); }

void ToggleGroup::NotifyOn(Toggle& toggle) {
    for (Toggle* other : members_) {
        if (other != &toggle && other->IsOn()) other->SetIsOn(false);
    }
}

}  // namespace Velmora::UI
