#pragma once
#include "app/context.h"
#include "app/unit1.h"
#include "ui/panel.h"

// The two screens every game meets: the room it returns to and the
// confirmation dialog its exit opens.
namespace app {

inline ui::Panel& room(Context& ctx) { return ctx.form1.panel("Panel1"); }
inline ui::Panel& confirmationDialog(Context& ctx) { return ctx.form1.panel("Panel3"); }

// What the dialog is asking about, kept in the room's Tag; 0 is nothing.
inline int& leaveCode(Context& ctx) { return room(ctx).tag; }

}  // namespace app
