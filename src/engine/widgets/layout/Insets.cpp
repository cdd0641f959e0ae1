/*
 * Reads insets from a number or a short list.
 */
#include "engine/widgets/layout/Insets.h"

#include "engine/assets/Fields.h"

void Read(const DataNode& node, Insets& insets) {
    const auto numbers = node.IsNumber() ? std::vector{node.As<float>()} : node.As<std::vector<float>>();
    const std::size_t count = numbers.size();
    if (count != 1 && count != 2 && count != 4) {
        node.Fail("must be one number, [sideways, vertically] or [left, bottom, right, top]");
    }
    // The remainder repeats what was given: [10, 20] makes left and right 10, bottom and top 20.
    insets = {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
}
