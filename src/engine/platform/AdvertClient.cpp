/*
 * Holds the one client in use and the answers it has yet to give. A client queues them with
 * Answer, and DeliverAnswers raises them later in the same order.
 */
#include "engine/platform/AdvertClient.h"

#include "engine/core/ClassWide.h"
#include "engine/core/Log.h"
#include "engine/platform/LocalAdvertClient.h"

namespace engine {

namespace {

ClassWide<std::unique_ptr<AdvertClient>> installed;

}  // namespace

AdvertClient& AdvertClient::Instance() {
    if (!*installed) Install(std::make_unique<LocalAdvertClient>());
    return **installed;
}

void AdvertClient::Install(std::unique_ptr<AdvertClient> client) { installed = std::move(client); }

// Keeps a pointer to the events, which must outlive the queue, but copies both texts.
void AdvertClient::Answer(const Events& events, std::string_view name, std::string_view message) {
    answers.push_back({&events, std::string(name), std::string(message)});
}

void AdvertClient::DeliverAnswers() {
    // The queue is emptied before the first handler runs, so an answer that a handler causes waits
    // for the next delivery instead of changing the list being walked.
    for (const Queued& answer : std::exchange(answers, {})) {
        try {
            answer.events->Raise(answer.name, answer.message);
        } catch (const std::exception& failure) {
            Log::Error("While handling the advert event {}: {}", answer.name, failure.what());
        }
    }
}

}  // namespace engine
