// Prints the table of games as JSON, in progress-line order, for the
// scripts that play the real program and the page: each game's name, its
// line in the progress file, its screen and its exit.
#include <iostream>

#include "games/module.h"
#include "shell/selection/progress_file.h"

int main() {
    std::cout << "{\"fileLines\": " << shell::progress::fileLines << ", \"games\": [";
    const char* comma = "";
    for (const games::Module* game : games::all()) {
        std::cout << comma << "\n  {\"name\": \"" << game->name << "\", \"line\": " << game->progressLine << ", \"screen\": \""
                  << game->screen.row.name << "\", \"exit\": \"" << game->exit << "\"}";
        comma = ",";
    }
    std::cout << "\n]}\n";
}
