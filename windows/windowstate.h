#pragma once

// The application's window states: the ways the panel can be on screen. The numbers are the
// ones the window-state machine publishes in its "state" property and logs.
enum class WindowState : int {
    OsCheck = 0,
    Hidden = 3,
    ShownTransparent = 4,
    FullScreenHidden = 5,
    ShownWindowed = 6,
    ShownSemiSlid = 7,
    ShownFullySlid = 8,
    ShownUnderDialog = 9,
    ExitScrivel = 10,
    ShownLogin = 11,
    // Only a previous state: a dialog opened over the shown, hidden or slid panel.
    DialogOverShownPanel = 12
};
