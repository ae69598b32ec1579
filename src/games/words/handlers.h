#pragma once
#include "app/context.h"
#include "ui/element.h"

// The word puzzle's handlers and the operations they share.
namespace games::words {

// Adds Panel9's targets, letters, exit circle and pictures.
void buildPuzzle(app::Context& ctx);

// A letter's home: Left from its Hint, Top from its Tag.
ui::Point homeOf(app::Context& ctx, const ui::Element& letter);
// Every loose letter shown again and every target white.
void takeLettersOff(app::Context& ctx);
// The egg and the hare on the shelf, with their pictures.
void putRewardsOnTheShelf(app::Context& ctx);
void loadRewardPictures(app::Context& ctx);

void Image26Click(app::Context& ctx, ui::Element& sender);
void Label9MouseDown(app::Context& ctx, const ui::MouseEvent& m);
void Label9MouseMove(app::Context& ctx, ui::Element& sender, const ui::MouseEvent& m);
void Label5MouseUp(app::Context& ctx, ui::Element& sender);
void Timer5Timer(app::Context& ctx);
void Shape9MouseUp(app::Context& ctx);

}  // namespace games::words
