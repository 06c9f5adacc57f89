// Handlers: equal when they name the same method on the same object, however often made.
#include "events/EventHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Handler = EventHandler<int, std::string>;

// Binds methods of small local classes into handlers and checks how those compare, call, report
// emptiness and print. Equality rests on the pair of object and method, so a handler made anew can
// stand for an earlier one, for instance to remove a listener. Target records its calls so that a
// test can see which method ran and with what.
struct Target {
    std::vector<std::string> calls;
    void OnEvent(int key, const std::string& data) { calls.push_back(std::to_string(key) + data); }
    void OnOther(int, const std::string&) { calls.push_back("other"); }
};

// A second class with a method of the same signature, to compare across types.
struct Base {
    virtual ~Base() = default;
    virtual void OnEvent(int, const std::string&) {}
};
struct Derived : Base {
    void OnEvent(int, const std::string&) override {}
};

TEST(EventHandler, EqualExactlyForTheSameMethodOnTheSameObject) {
    Target a;
    Target b;
    EXPECT_EQ(Handler::Bind(&a, &Target::OnEvent), Handler::Bind(&a, &Target::OnEvent));
    EXPECT_NE(Handler::Bind(&a, &Target::OnEvent), Handler::Bind(&b, &Target::OnEvent));
    EXPECT_NE(Handler::Bind(&a, &Target::OnEvent), Handler::Bind(&a, &Target::OnOther));
    // An empty handler differs from a bound one and equals another empty one, so comparing needs
    // no check for emptiness first.
    EXPECT_NE(Handler::Bind(&a, &Target::OnEvent), Handler());
    EXPECT_EQ(Handler(), Handler());
}

TEST(EventHandler, CallsTheBoundMethodWithKeyAndData) {
    Target target;
    const Handler handler = Handler::Bind(&target, &Target::OnEvent);
    handler(3, "x");
    handler(4, "y");
    EXPECT_EQ(target.calls, (std::vector<std::string>{"3x", "4y"}));
}

TEST(EventHandler, IsEmptyWithoutTargetOrMethod) {
    Target target;
    EXPECT_TRUE(Handler().Empty());
    // A bare nullptr has no class to deduce, so the cast names the type. The cast of the method
    // below serves the same purpose.
    EXPECT_TRUE(Handler::Bind(static_cast<Target*>(nullptr), &Target::OnEvent).Empty());
    EXPECT_TRUE(
        Handler::Bind(&target, static_cast<void (Target::*)(int, const std::string&)>(nullptr))
            .Empty());
    EXPECT_FALSE(Handler::Bind(&target, &Target::OnEvent).Empty());
}

TEST(EventHandler, TextNamesTheTargetTypeAndTellsMethodsAndObjectsApart) {
    Target a;
    Target b;
    const std::string text = Handler::Bind(&a, &Target::OnEvent).ToString();
    // A search backwards from position 0 can match just at the start, so this asks whether the
    // text begins with the prefix. What follows the prefix differs from run to run.
    EXPECT_EQ(text.rfind("(anonymous namespace)::Target method 0x", 0), 0u) << text;
    EXPECT_EQ(text, Handler::Bind(&a, &Target::OnEvent).ToString());
    EXPECT_NE(text, Handler::Bind(&b, &Target::OnEvent).ToString());
    EXPECT_NE(text, Handler::Bind(&a, &Target::OnOther).ToString());
    EXPECT_EQ(Handler().ToString(), "no method");
    // The dynamic type, so a base pointer still names the real component.
    Derived derived;
    // Base has virtual functions, so the type can be looked up at run time. The text must say
    // Derived, although both the pointer and the bound method are Base's.
    Base* base = &derived;
    const std::string viaBase = Handler::Bind(base, &Base::OnEvent).ToString();
    EXPECT_EQ(viaBase.rfind("(anonymous namespace)::Derived method", 0), 0u) << viaBase;
}

}  // namespace
