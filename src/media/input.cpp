// Keyboard and joypad: live from SDL (keys by scan code through a table to the game's key codes, the
// first game controller with hot-plug), or scripted for replays.
//
// Pad bits: 0 down, 1 left, 2 right, 3 up (d-pad, or the left stick past a third of its travel), then
// buttons 1..12 on bits 4..15: A, B, X, Y, left shoulder, right shoulder, Start (pauses by default), Back,
// left stick press, right stick press, left trigger, right trigger (triggers count as pressed past half way).
#include <cstring>

#include "media/media_internal.h"
#include "media/media_testing.h"

namespace media_detail {
namespace {

// SDL scan code -> the game's key code (the DirectInput numbering of a standard keyboard).
struct KeyMapping {
  SDL_Scancode scancode;
  unsigned char code;
};
// LiveKeys walks this whole table on every read. Every code is below 256, so writing out[key.code]
// stays inside the 256-byte snapshot. A key missing from the table never shows as down.
constexpr KeyMapping kKeyTable[] = {
    {SDL_SCANCODE_ESCAPE, 1},
    {SDL_SCANCODE_1, 2},
    {SDL_SCANCODE_2, 3},
    {SDL_SCANCODE_3, 4},
    {SDL_SCANCODE_4, 5},
    {SDL_SCANCODE_5, 6},
    {SDL_SCANCODE_6, 7},
    {SDL_SCANCODE_7, 8},
    {SDL_SCANCODE_8, 9},
    {SDL_SCANCODE_9, 10},
    {SDL_SCANCODE_0, 11},
    {SDL_SCANCODE_MINUS, 12},
    {SDL_SCANCODE_EQUALS, 13},
    {SDL_SCANCODE_BACKSPACE, 14},
    {SDL_SCANCODE_TAB, 15},
    {SDL_SCANCODE_Q, 16},
    {SDL_SCANCODE_W, 17},
    {SDL_SCANCODE_E, 18},
    {SDL_SCANCODE_R, 19},
    {SDL_SCANCODE_T, 20},
    {SDL_SCANCODE_Y, 21},
    {SDL_SCANCODE_U, 22},
    {SDL_SCANCODE_I, 23},
    {SDL_SCANCODE_O, 24},
    {SDL_SCANCODE_P, 25},
    {SDL_SCANCODE_LEFTBRACKET, 26},
    {SDL_SCANCODE_RIGHTBRACKET, 27},
    {SDL_SCANCODE_RETURN, 28},
    {SDL_SCANCODE_LCTRL, 29},
    {SDL_SCANCODE_A, 30},
    {SDL_SCANCODE_S, 31},
    {SDL_SCANCODE_D, 32},
    {SDL_SCANCODE_F, 33},
    {SDL_SCANCODE_G, 34},
    {SDL_SCANCODE_H, 35},
    {SDL_SCANCODE_J, 36},
    {SDL_SCANCODE_K, 37},
    {SDL_SCANCODE_L, 38},
    {SDL_SCANCODE_SEMICOLON, 39},
    {SDL_SCANCODE_APOSTROPHE, 40},
    {SDL_SCANCODE_GRAVE, 41},
    {SDL_SCANCODE_LSHIFT, 42},
    {SDL_SCANCODE_BACKSLASH, 43},
    {SDL_SCANCODE_Z, 44},
    {SDL_SCANCODE_X, 45},
    {SDL_SCANCODE_C, 46},
    {SDL_SCANCODE_V, 47},
    {SDL_SCANCODE_B, 48},
    {SDL_SCANCODE_N, 49},
    {SDL_SCANCODE_M, 50},
    {SDL_SCANCODE_COMMA, 51},
    {SDL_SCANCODE_PERIOD, 52},
    {SDL_SCANCODE_SLASH, 53},
    {SDL_SCANCODE_RSHIFT, 54},
    {SDL_SCANCODE_KP_MULTIPLY, 55},
    {SDL_SCANCODE_LALT, 56},
    {SDL_SCANCODE_SPACE, 57},
    {SDL_SCANCODE_CAPSLOCK, 58},
    {SDL_SCANCODE_F1, 59},
    {SDL_SCANCODE_F2, 60},
    {SDL_SCANCODE_F3, 61},
    {SDL_SCANCODE_F4, 62},
    {SDL_SCANCODE_F5, 63},
    {SDL_SCANCODE_F6, 64},
    {SDL_SCANCODE_F7, 65},
    {SDL_SCANCODE_F8, 66},
    {SDL_SCANCODE_F9, 67},
    {SDL_SCANCODE_F10, 68},
    {SDL_SCANCODE_NUMLOCKCLEAR, 69},
    {SDL_SCANCODE_SCROLLLOCK, 70},
    {SDL_SCANCODE_KP_7, 71},
    {SDL_SCANCODE_KP_8, 72},
    {SDL_SCANCODE_KP_9, 73},
    {SDL_SCANCODE_KP_MINUS, 74},
    {SDL_SCANCODE_KP_4, 75},
    {SDL_SCANCODE_KP_5, 76},
    {SDL_SCANCODE_KP_6, 77},
    {SDL_SCANCODE_KP_PLUS, 78},
    {SDL_SCANCODE_KP_1, 79},
    {SDL_SCANCODE_KP_2, 80},
    {SDL_SCANCODE_KP_3, 81},
    {SDL_SCANCODE_KP_0, 82},
    {SDL_SCANCODE_KP_PERIOD, 83},
    {SDL_SCANCODE_F11, 87},
    {SDL_SCANCODE_F12, 88},
    {SDL_SCANCODE_KP_ENTER, 156},
    {SDL_SCANCODE_RCTRL, 157},
    {SDL_SCANCODE_KP_DIVIDE, 181},
    {SDL_SCANCODE_PRINTSCREEN, 183},
    {SDL_SCANCODE_RALT, 184},
    {SDL_SCANCODE_PAUSE, 197},
    {SDL_SCANCODE_HOME, 199},
    {SDL_SCANCODE_UP, 200},
    {SDL_SCANCODE_PAGEUP, 201},
    {SDL_SCANCODE_LEFT, 203},
    {SDL_SCANCODE_RIGHT, 205},
    {SDL_SCANCODE_END, 207},
    {SDL_SCANCODE_DOWN, 208},
    {SDL_SCANCODE_PAGEDOWN, 209},
    {SDL_SCANCODE_INSERT, 210},
    {SDL_SCANCODE_DELETE, 211},
    {SDL_SCANCODE_LGUI, 219},
    {SDL_SCANCODE_RGUI, 220},
    {SDL_SCANCODE_APPLICATION, 221},
};

// Entry i sets pad bit 4 + i, so A is bit 4 and the right stick press is bit 13. Reordering these
// entries changes what the bits recorded through LiveInputSnapshot mean.
constexpr SDL_GameControllerButton kPadButtons[] = {SDL_CONTROLLER_BUTTON_A,
                                                    SDL_CONTROLLER_BUTTON_B,
                                                    SDL_CONTROLLER_BUTTON_X,
                                                    SDL_CONTROLLER_BUTTON_Y,
                                                    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
                                                    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
                                                    SDL_CONTROLLER_BUTTON_START,
                                                    SDL_CONTROLLER_BUTTON_BACK,
                                                    SDL_CONTROLLER_BUTTON_LEFTSTICK,
                                                    SDL_CONTROLLER_BUTTON_RIGHTSTICK};
// Stick axes run from -32768 to 32767. A value such as 20000 on the left Y axis is past this in
// the positive direction, which LivePadBits reads as down.
constexpr int kStickDeadZone = 11000;   // of 32767
// SDL reports triggers from 0 to 32767, so this is about half of full travel.
constexpr int kTriggerPressed = 16384;  // of 32767

// The single pad that is read. It is shared by LivePadBits, HandleInputEvent and ShutdownInput,
// and is nullptr while none is open.
SDL_GameController* controller = nullptr;

// The state reported while Config().input is Scripted. SetScriptedInput replaces it, and as static
// storage it reads all zero until the first call.
unsigned char scriptedKeys[256];
int scriptedPadBits = 0;
int scriptedPadCount = 0;

// Config() is checked on every read, so a change of input source takes effect at the next
// ReadKeyboard, GetPadCount or ReadPad.
bool Scripted() { return Config().input == InputSource::Scripted; }

// Does nothing while a pad is already open or the game-controller subsystem is not initialised.
// Otherwise it tries device indices from 0 upward and keeps the first game controller that opens,
// so a failed open moves on to the next device.
void OpenFirstController() {
  if (controller != nullptr || SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (!SDL_IsGameController(i)) continue;
    controller = SDL_GameControllerOpen(i);
    if (controller != nullptr) return;
  }
}

// Zeroes all 256 entries first, so every key missing from kKeyTable reads as up, and so do all
// keys when SDL video is not initialised. The count check keeps each scan code within the state
// array SDL returns.
void LiveKeys(unsigned char out[256]) {
  std::memset(out, 0, 256);
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  int count = 0;
  const Uint8* state = SDL_GetKeyboardState(&count);
  for (const KeyMapping& key : kKeyTable)
    if (key.scancode < count && state[key.scancode] != 0) out[key.code] = 1;
}

// With x = -5000 and y = 20000, x stays inside the dead zone and sets no bit, while y sets bit 0
// (down). A pressed d-pad sets the same bit as the stick, so either one is enough.
int LivePadBits() {
  if (controller == nullptr) return 0;
  auto button = [](SDL_GameControllerButton b) { return SDL_GameControllerGetButton(controller, b) != 0; };
  auto axis = [](SDL_GameControllerAxis a) {
    return static_cast<int>(SDL_GameControllerGetAxis(controller, a));
  };
  const int x = axis(SDL_CONTROLLER_AXIS_LEFTX), y = axis(SDL_CONTROLLER_AXIS_LEFTY);
  int bits = 0;
  if (button(SDL_CONTROLLER_BUTTON_DPAD_DOWN) || y > kStickDeadZone) bits |= 1 << 0;
  if (button(SDL_CONTROLLER_BUTTON_DPAD_LEFT) || x < -kStickDeadZone) bits |= 1 << 1;
  if (button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) || x > kStickDeadZone) bits |= 1 << 2;
  if (button(SDL_CONTROLLER_BUTTON_DPAD_UP) || y < -kStickDeadZone) bits |= 1 << 3;
  // Follows the kPadButtons index, so the ten buttons fill bits 4 to 13 and leave 14 and 15 for
  // the triggers.
  int bit = 4;
  for (SDL_GameControllerButton b : kPadButtons) {
    if (button(b)) bits |= 1 << bit;
    ++bit;
  }
  if (axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT) > kTriggerPressed) bits |= 1 << 14;
  if (axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > kTriggerPressed) bits |= 1 << 15;
  return bits;
}

}  // namespace

// The community's controller mapping database, where the player keeps a copy in the save folder (or it
// ships beside the data), adds to SDL's own; SDL itself reads SDL_GAMECONTROLLERCONFIG.
void LoadMappingDatabase() {
  char path[1024];
  // The mapping database is only loaded when the game-controller subsystem is running.
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return;
  // The save-folder copy is tried first, so the player's own database wins over the shipped one.
  // The search stops at the first file that opens.
  for (bool saves : {true, false}) {
    const bool found = saves ? ResolveSavePath("dat/gamecontrollerdb.txt", path, sizeof path)
                             : ResolveDataPath("dat/gamecontrollerdb.txt", path, sizeof path);
    SDL_RWops* file = found ? SDL_RWFromFile(path, "rb") : nullptr;
    if (file != nullptr) {
      // The 1 makes SDL close the RWops itself, so the file is not closed here.
      SDL_GameControllerAddMappingsFromRW(file, 1);
      return;
    }
  }
}

// The database is loaded before any pad is opened, so a pad described only by that file can
// already be recognised as a game controller.
void InitInput() {
  LoadMappingDatabase();
  OpenFirstController();
}

// Resetting to nullptr makes a second call do nothing and lets OpenFirstController open a pad
// again later.
void ShutdownInput() {
  if (controller != nullptr) SDL_GameControllerClose(controller);
  controller = nullptr;
}

// A pad added while one is open is ignored, because OpenFirstController returns early. A removal
// counts only when its instance ID is the open pad's, so unplugging some other pad changes
// nothing.
void HandleInputEvent(const SDL_Event& event) {
  if (event.type == SDL_CONTROLLERDEVICEADDED) {
    OpenFirstController();
  } else if (event.type == SDL_CONTROLLERDEVICEREMOVED && controller != nullptr &&
             event.cdevice.which == SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller))) {
    SDL_GameControllerClose(controller);
    controller = nullptr;
    OpenFirstController();  // another pad, if one is left, takes over
  }
}

}  // namespace media_detail

using namespace media_detail;

// Returns -1 only for a null buffer. Otherwise it fills all 256 bytes, from the script or from the
// live keyboard, and returns 0.
int ReadKeyboard(unsigned char out[256]) {
  if (out == nullptr) return -1;
  if (Scripted())
    std::memcpy(out, scriptedKeys, 256);
  else
    LiveKeys(out);
  return 0;
}

// Counts every attached game controller, the virtual test pad included, even though ReadPad reads
// only the one that is open.
int GetPadCount() {
  if (Scripted()) return scriptedPadCount;
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return 0;
  int count = 0;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) count += SDL_IsGameController(i) ? 1 : 0;
  return count;
}

// Only pad 1 carries input; any other number reads as 0.
int ReadPad(int pad) {
  if (pad != 1) return 0;
  return Scripted() ? scriptedPadBits : LivePadBits();
}

// A null keys pointer scripts every key as up. The pad values are stored as given, without checks.
void SetScriptedInput(const unsigned char keys[256], int padBits, int padCount) {
  if (keys != nullptr)
    std::memcpy(scriptedKeys, keys, 256);
  else
    std::memset(scriptedKeys, 0, 256);
  scriptedPadBits = padBits;
  scriptedPadCount = padCount;
}

// Reads the live devices even in scripted mode, so what the player really pressed can be recorded.
// Null arguments are skipped.
int LiveInputSnapshot(unsigned char keys[256], int* padBits) {
  if (keys != nullptr) LiveKeys(keys);
  if (padBits != nullptr) *padBits = LivePadBits();
  return 0;
}

namespace {
int virtualPad = -1;                    // its device index while plugged in
SDL_Joystick* virtualHandle = nullptr;  // kept open so its state can be set
}  // namespace

// Returns -1 while a virtual pad is plugged in or without the game-controller subsystem. The
// description gives it as many axes and buttons as SDL's controller enums.
int PlugVirtualPad() {
  if (virtualPad >= 0 || SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return -1;
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "Polarim test pad";
  virtualPad = SDL_JoystickAttachVirtualEx(&desc);
  if (virtualPad < 0) return -1;
  // The handle is what SetVirtualPadButton and SetVirtualPadAxis need; without it both return -1.
  virtualHandle = SDL_JoystickOpen(virtualPad);
  return virtualHandle != nullptr ? 0 : -1;
}

// The button index is the virtual joystick's own, with as many buttons as
// SDL_CONTROLLER_BUTTON_MAX. SDL's result is turned into 0 or -1.
int SetVirtualPadButton(int button, bool down) {
  if (virtualHandle == nullptr) return -1;
  return SDL_JoystickSetVirtualButton(virtualHandle, button, down ? SDL_PRESSED : SDL_RELEASED) == 0 ? 0 : -1;
}

int SetVirtualPadAxis(int axis, int value) {
  if (virtualHandle == nullptr) return -1;
  // Out-of-range values are clamped before the Sint16 cast, so 40000 becomes 32767 and -40000
  // becomes -32768 instead of wrapping.
  return SDL_JoystickSetVirtualAxis(virtualHandle, axis,
                                    static_cast<Sint16>(SDL_clamp(value, -32768, 32767))) == 0
             ? 0
             : -1;
}

// -1 tells apart the case where the subsystem is down from a real count of zero.
int PadMappingCount() {
  return SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0 ? SDL_GameControllerNumMappings() : -1;
}

// The handle is closed before the device is detached. virtualPad is reset even when detaching
// fails, so PlugVirtualPad can run again.
int UnplugVirtualPad() {
  if (virtualPad < 0) return -1;
  if (virtualHandle != nullptr) SDL_JoystickClose(virtualHandle);
  virtualHandle = nullptr;
  const int result = SDL_JoystickDetachVirtual(virtualPad) == 0 ? 0 : -1;
  virtualPad = -1;
  return result;
}
