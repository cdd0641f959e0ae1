/*
 * Checks that the fitter derives one side of a widget from the other by the aspect ratio.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/widgets/Widget.h"
#include "support/TestEngine.h"

TEST(AspectRatioFitter, OneSideFollowsTheWholeUnitsOfTheOther) {
    struct Case {
        const char* alignment;
        Vector2 size;
    };
    TestEngine engine;
    for (const auto& [alignment, size] : {
             // The controlling side loses its fraction for the sum only and keeps it in the
             // widget: 100 / 2 = 50 and 30 * 2 = 60, where 100.5 and 30.5 would give 50.25 and 61.
             Case{"none", {100.5f, 30.5f}},
             {"widthControlsHeight", {100.5f, 50.0f}},
             {"heightControlsWidth", {60.0f, 30.5f}},
         }) {
        const auto object = TestEngine::Build(fmt::format(R"({{ "components": {{
            "Widget": {{ "size": [100.5, 30.5] }},
            "LayoutElem_AspectRatioFitter": {{ "alignment": "{}", "aspect": 2 }}
        }} }})",
                                                          alignment));
        engine.RunSeconds(0.1f);
        EXPECT_EQ(object->GetComponent<Widget>()->size, size) << alignment;
    }
}
