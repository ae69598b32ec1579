#include "shell/selection/player_progress.h"

#include "app/unit1.h"
#include "games/module.h"
#include "runtime/error.h"
#include "shell/selection/progress_file.h"

namespace shell::selection {

void readProgress(app::Context& ctx, const std::string& file) {
    auto& list = ctx.form1.Memo1;
    if (auto lines = progress::readFile(ctx.progressDir, file)) {
        list = std::move(*lines);
        return;
    }
    list.clear();
    ctx.loop.errorBoxes().show(runtime::cannotOpenText(file));
}

void writeProgress(app::Context& ctx) {
    std::vector<bool> won(progress::gameLines, false);
    for (const games::Module* game : games::all()) won[std::size_t(game->progressLine - 1)] = game->won(ctx);
    ctx.form1.Memo1 = progress::progressList(won);
    progress::writeFile(ctx.progressDir, ctx.form1.panel("Panel4").hint, ctx.form1.Memo1);
}

void clearProgress(app::Context& ctx) {
    ctx.form1.Memo1 = progress::progressList({});
    progress::writeFile(ctx.progressDir, ctx.form1.panel("Panel4").hint, ctx.form1.Memo1);
}

}  // namespace shell::selection
