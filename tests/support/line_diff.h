#pragma once
#include <string>

namespace testing_support {

// The lines that differ between two texts, in the manner of a unified diff:
// hunks headed "@@ -line,count +line,count @@", lines only in `before`
// marked "-", only in `after` "+", with two unchanged lines around each.
// Empty when the texts are equal.
std::string lineDiff(const std::string& before, const std::string& after);

}  // namespace testing_support
