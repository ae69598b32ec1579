/*
 * Compares two texts line by line and prints the differences as hunks. Both texts are split into
 * lines, editScript() turns the two lists into one sequence of kept, removed and added lines, and
 * lineDiff() cuts that sequence into hunks and drops the unchanged stretches between them.
 */
#include "line_diff.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace testing_support {

namespace {

constexpr std::size_t context = 2;

// A newline at the very end adds no empty line, so "a\nb" and "a\nb\n" give the same two lines.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

// One step of the edit script: a line kept, taken out or put in, with its
// number (from 1) in each text.
struct Step {
    char mark;  // ' ', '-', '+'
    // Both numbers are set for every mark: on a '-' step, b is the line of the second text reached
    // so far. The hunk header relies on this, whatever step comes first.
    std::size_t a, b;
    std::string text;
};

// The longest common subsequence, walked from the start.
std::vector<Step> editScript(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    // common[i][j] is the length of the longest common subsequence of a from i on and b from j on.
    // The extra row and column of zeros stand for an exhausted text; filling runs backwards
    // because each cell needs its later neighbours.
    std::vector<std::vector<int>> common(a.size() + 1, std::vector<int>(b.size() + 1, 0));
    for (std::size_t i = a.size(); i-- > 0;)
        for (std::size_t j = b.size(); j-- > 0;)
            common[i][j] = a[i] == b[j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
    std::vector<Step> steps;
    std::size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        if (i < a.size() && j < b.size() && a[i] == b[j]) {
            steps.push_back({' ', i + 1, j + 1, a[i]});
            ++i, ++j;
        } else if (i < a.size() && (j == b.size() || common[i + 1][j] >= common[i][j + 1])) {
            // Ties go to the removal, so a changed line shows as '-' followed by '+'.
            steps.push_back({'-', i + 1, j + 1, a[i]});
            ++i;
        } else {
            steps.push_back({'+', i + 1, j + 1, b[j]});
            ++j;
        }
    }
    return steps;
}

}  // namespace

std::string lineDiff(const std::string& before, const std::string& after) {
    const std::vector<Step> steps = editScript(linesOf(before), linesOf(after));
    std::ostringstream out;
    std::size_t n = 0;
    while (n < steps.size()) {
        if (steps[n].mark == ' ') {
            ++n;
            continue;
        }
        // a hunk: the changes from here on, as long as fewer than 2 × context unchanged lines part them
        const std::size_t first = n >= context ? n - context : 0;
        // Changes with three unchanged lines between them share a hunk. With four, the first hunk
        // takes two and the next one the other two, so no line is printed twice.
        std::size_t last = n;
        for (std::size_t k = n; k < steps.size() && k <= last + 2 * context; ++k)
            if (steps[k].mark != ' ') last = k;
        const std::size_t end = std::min(steps.size(), last + context + 1);
        std::size_t countA = 0, countB = 0;
        for (std::size_t k = first; k < end; ++k) {
            // A kept line counts for both texts, a '-' only for the first and a '+' only for the
            // second.
            countA += steps[k].mark != '+';
            countB += steps[k].mark != '-';
        }
        out << "@@ -" << steps[first].a << "," << countA << " +" << steps[first].b << "," << countB << " @@\n";
        for (std::size_t k = first; k < end; ++k) out << steps[k].mark << steps[k].text << "\n";
        n = end;
    }
    return out.str();
}

}  // namespace testing_support
