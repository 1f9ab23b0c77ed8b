/*
 * Passes each answer from the transport to the main thread and makes sure an operation is answered
 * once, whether by Deliver or by CancelOpen.
 */
#include "services/CloudHttpClient.h"

#include <algorithm>

#include "platform/FrameRuntime.h"

namespace Velmora {

void CloudHttpClient::Deliver(const std::shared_ptr<Operation>& operation, HttpResponse response) {
    std::weak_ptr<bool> alive = alive_;
    dispatcher_.Post([this, alive, operation, response = std::move(response)]() mutable {
        const auto client = alive.lock();
        // alive is tested first, as the posted call may outlive the client.
        if (!client || !*client || operation->delivered) return;
        operation->delivered = true;
        // Removed before onDone, so Pending no longer counts it inside the callback.
        std::erase(open_, operation);
        if (operation->onDone) operation->onDone(std::move(response));
    });
}

void CloudHttpClient::CancelOpen() {
    // Results already posted but not yet run find their operation answered and do nothing.
    *alive_ = false;
    // Moved out first, so callbacks cannot disturb the loop.
    auto open = std::move(open_);
    for (auto& operation : open) {
        if (operation->delivered) continue;
        operation->delivered = true;
        HttpResponse cancelled;
        cancelled.cancelled = true;
        cancelled.error = "the client was shut down";
        if (operation->onDone) operation->onDone(std::move(cancelled));
    }
}

}  // namespace Velmora
