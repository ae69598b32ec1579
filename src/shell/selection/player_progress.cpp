#include "shell/selection/player_progress.h"

#include "app/unit1.h"
#include "runtime/error.h"
#include "shell/selection/progress_file.h"

namespace shell::selection {

void readProgress(app::Context& ctx, const std::string& file) {
    auto& list = ctx.form1.Memo1;
    if (auto lines = progress::readFile(ctx.dir, file)) {
        list = std::move(*lines);
        return;
    }
    list.clear();
    ctx.loop.errorBoxes().show(runtime::cannotOpenText(file));
}

void writeProgress(app::Context& ctx) {
    const auto& w = ctx.form1.window;
    auto flag = [](bool won) { return std::string(won ? "1" : "0"); };
    auto& list = ctx.form1.Memo1;
    list.clear();
    list.push_back(flag(w.require("Image8").visible()));
    list.push_back(flag(w.require("Image21").visible()));
    list.push_back(flag(w.require("Image24").visible()));
    list.push_back(flag(w.require("Image25").left() == 56));
    list.push_back(flag(w.require("Image28").visible()));
    list.insert(list.end(), 8, "0");
    progress::writeFile(ctx.dir, ctx.form1.panel("Panel4").hint, list);
}

}  // namespace shell::selection
