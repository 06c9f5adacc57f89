/*
 * Turns a GameStrategy value into a newly made strategy object that the caller owns. The concrete
 * classes are included only in this source file, so users of the header depend on the
 * IGameStrategy interface alone.
 */
#include "StrategyFactory.h"

#include "BottomStrategy.h"
#include "LeftAndRightStrategy.h"
#include "LeftStrategy.h"
#include "NormalStrategy.h"
#include "RightStrategy.h"
#include "TopAndBottomStrategy.h"
#include "TopStrategy.h"
#include "XCenterStrategy.h"
#include "YCenterStrategy.h"

std::unique_ptr<IGameStrategy> StrategyFactory::CreateInstance(GameStrategy strategy) {
    // With no default case, a compiler that checks enum switches can warn when a new value is not
    // handled here.
    switch (strategy) {
        case GameStrategy::Normal:
            return std::make_unique<NormalStrategy>();
        case GameStrategy::Bottom:
            return std::make_unique<BottomStrategy>();
        case GameStrategy::Top:
            return std::make_unique<TopStrategy>();
        case GameStrategy::Left:
            return std::make_unique<LeftStrategy>();
        case GameStrategy::Right:
            return std::make_unique<RightStrategy>();
        case GameStrategy::LeftAndRight:
            return std::make_unique<LeftAndRightStrategy>();
        case GameStrategy::TopAndBottom:
            return std::make_unique<TopAndBottomStrategy>();
        case GameStrategy::XCenter:
            return std::make_unique<XCenterStrategy>();
        case GameStrategy::YCenter:
            return std::make_unique<YCenterStrategy>();
    }
    // Reached when no case matches, so a caller passing an unchecked number must test the result.
    return nullptr;
}
