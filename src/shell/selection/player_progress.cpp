/*
 * Keeps the chosen player's rewards in step with their progress file. readProgress starts a fresh
 * PlayerFile record and fills Memo1; later saves gather what the game modules report as won and
 * write it out. The record's flags are shared through ctx, so saveNewRewards does nothing until
 * readProgress has run.
 */
#include "shell/selection/player_progress.h"

#include <vector>

#include "app/unit1.h"
#include "assets/names.h"
#include "games/module.h"
#include "runtime/error.h"
#include "shell/selection/progress_file.h"

namespace shell::selection {

namespace {

// What this run knows of the chosen player's file.
struct PlayerFile {
    bool chosen = false;
    bool unreadable = false;  // it stands there but could not be read: never written over
    bool cleared = false;     // the end scene has started the player afresh
    std::vector<bool> onDisk = std::vector<bool>(std::size_t(games::progressLines()), false);
};

PlayerFile& playerFile(app::Context& ctx) { return ctx.values<PlayerFile>(); }

const std::string& chosenName(app::Context& ctx) { return ctx.form1.panel("Panel4").hint; }

std::vector<bool> shelf(app::Context& ctx) {
    std::vector<bool> won(std::size_t(games::progressLines()), false);
    for (const games::Module* game : games::all()) won[std::size_t(game->progressLine - 1)] = game->won(ctx);
    return won;
}

void save(app::Context& ctx, const std::vector<bool>& won) {
    PlayerFile& file = playerFile(ctx);
    if (file.unreadable) throw runtime::Error(runtime::cannotCreateText(chosenName(ctx)));
    ctx.form1.Memo1 = progress::progressList(won);
    progress::writeFile(ctx.progressDir, chosenName(ctx), ctx.form1.Memo1);
    // Reached only when writeFile did not throw, so a failed save leaves the old record.
    file.onDisk = won;
}

}  // namespace

void readProgress(app::Context& ctx, const std::string& file) {
    PlayerFile& known = playerFile(ctx);
    known = PlayerFile{};
    known.chosen = true;
    auto& list = ctx.form1.Memo1;
    if (auto lines = progress::readFile(ctx.progressDir, file)) {
        list = std::move(*lines);
        for (int line = 1; line <= games::progressLines(); ++line) known.onDisk[std::size_t(line - 1)] = progress::recordsWon(list, line);
        return;
    }
    list.clear();
    // A missing file leaves this false, so a later save may create it.
    known.unreadable = assets::resolveName(ctx.progressDir, file).has_value();
    ctx.loop.errorBoxes().show(runtime::cannotOpenText(file));
}

void writeProgress(app::Context& ctx) { save(ctx, shelf(ctx)); }

void saveNewRewards(app::Context& ctx) {
    PlayerFile& file = playerFile(ctx);
    if (!progressKept(ctx) || file.unreadable) return;
    const std::vector<bool> won = shelf(ctx);
    bool gained = false;
    // Only gains count: with {1, 0} on the shelf against {1, 1} on disk nothing is saved.
    for (std::size_t n = 0; n < won.size(); ++n) gained = gained || (won[n] && !file.onDisk[n]);
    if (!gained) return;
    try {
        save(ctx, won);
    } catch (const runtime::Error&) {
        // tried again with the next reward, and told by the quit writer
        file.onDisk = won;
    }
}

void clearProgress(app::Context& ctx) {
    // Set before the write, so even if that throws, saveNewRewards can't bring the old rewards
    // back.
    playerFile(ctx).cleared = true;
    ctx.form1.Memo1 = progress::progressList({});
    progress::writeFile(ctx.progressDir, chosenName(ctx), ctx.form1.Memo1);
}

bool progressKept(app::Context& ctx) {
    const PlayerFile& file = playerFile(ctx);
    return file.chosen && !file.cleared;
}

}  // namespace shell::selection
