// The argument-less event a scene attaches callbacks to.
#include "events/CallbackList.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Invokes a list whose second callback adds a third, which must wait for the next Invoke, so a
// list may grow while it is being walked.
TEST(CallbackList, InvokesInOrderAndDefersCallbacksAddedMeanwhile) {
    CallbackList list;
    std::string calls;
    list.AddListener([&] { calls += 'a'; });
    list.AddListener([&] {
        calls += 'b';
        list.AddListener([&] { calls += 'c'; });
    });
    list.Invoke();
    EXPECT_EQ(calls, "ab");
    calls.clear();
    // The second callback adds another one here too, and that one is held back as well, so c
    // appears once.
    list.Invoke();
    EXPECT_EQ(calls, "abc");
}

}  // namespace
