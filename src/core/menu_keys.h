// The keys players of PC games expect in menus, beside the game's own buttons: Enter, the keypad's Enter
// and Space confirm wherever Attack confirms; Escape and Backspace back out of a menu.
#pragma once

// After the pad counters: on the screens where Attack confirms or skips, a fresh press of Enter, keypad
// Enter or Space counts as a press of Attack's entry (Enter not while Alt is held: Alt+Enter switches
// full screen). Stage play, boss fights and the screens without a choice are left alone.
void UpdateMenuKeys();
// Escape or Backspace pressed this frame.
bool BackPressed();
