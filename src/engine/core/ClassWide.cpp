#include "engine/core/ClassWide.h"

#include <deque>

#include "engine/core/Error.h"

namespace engine {
namespace {

std::deque<std::function<void()>>& Resets() {
    static std::deque<std::function<void()>> resets;
    return resets;
}

}  // namespace

void RegisterClassWideReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ResetClassWideState() {
    // A destructor in the first pass may call on state that was already reset; the second clears that too.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = Resets().size(); i-- > 0;) Resets()[i]();
    }
}

void ThrowReenteredInstance() { throw Error("An instance was asked for while it was being constructed"); }

}  // namespace engine
