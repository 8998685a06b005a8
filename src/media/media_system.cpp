// Start-up and shut-down of the media layer, the window and its back buffer, the frame, message boxes
// and screenshots.
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "media/media_internal.h"
#include "media/media_testing.h"

namespace media_detail {

// The single video state shared across the media layer; CloseVideo resets it to defaults but keeps
// width and height.
VideoState video;

namespace {

// ConfigureMedia's copy; its string fields point into the buffers below, so the caller's strings
// need not outlive the call.
MediaConfig config;
// Each copy holds at most 1023 characters; snprintf cuts anything longer.
char dataDirCopy[1024];
char saveDirCopy[1024];
char capturePathCopy[1024];
char windowTitle[256] = "";
SDL_Surface* windowIcon = nullptr;  // kept until the media layer ends
// False until ChangeWindowMode(nonzero), so by default OpenVideo makes a full-screen desktop
// window.
bool windowed = false;
// Set by an SDL_QUIT event and cleared only by MediaInit, so once a quit arrives every later
// PumpMessages returns 1.
bool quitRequested = false;
// Set by the Alt+Enter toggle; TakeFullScreenSwitch reads it and clears it. focusLost works the
// same way through TakeFocusLoss.
bool fullScreenSwitched = false;
bool focusLost = false;
// Black until SetClearColor; each value is kept within 0..255.
int clearR = 0, clearG = 0, clearB = 0;

// Emptied at the start of each MediaInit and filled when it fails; MediaError returns it.
char startError[512] = "";

// Only the exact value "dummy" counts; a list such as "x11,dummy" does not.
bool DummyVideoRequested() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  return driver != nullptr && std::strcmp(driver, "dummy") == 0;
}

// A video driver that shows nothing is used only when asked for by name: a player without a display
// should hear that there is none rather than have the game run where nobody sees it.
bool UnaskedHeadlessDriver() {
  const char* current = SDL_GetCurrentVideoDriver();
  // No current driver at all is treated as an unasked headless one, so MediaInit refuses to start.
  if (current == nullptr) return true;
  if (std::strcmp(current, "dummy") != 0 && std::strcmp(current, "offscreen") != 0 &&
      std::strcmp(current, "evdev") != 0)
    return false;
  // Counts as asked for when SDL_VIDEODRIVER contains the current name anywhere: with
  // "x11,offscreen" set and "offscreen" in use, this returns false.
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  return asked == nullptr || std::strstr(asked, current) == nullptr;
}

// Asks OpenGL, on a hidden window of its own, who does its drawing. Mesa's llvmpipe, softpipe and swrast
// rasterise in software, and a frame drawn through them costs several times what SDL's own software
// renderer needs for it.
bool OpenGLDrawsInSoftware() {
#ifdef __EMSCRIPTEN__
  return false;  // the page's one canvas is the window: no probe window, and WebGL draws
#else
  // A hidden 16x16 window that exists only for this query; the context and the window are both
  // destroyed before returning.
  SDL_Window* probe = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (probe == nullptr) return false;
  bool software = false;
  if (SDL_GLContext context = SDL_GL_CreateContext(probe)) {
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned kGlRenderer = 0x1F01;
    const unsigned char* name = getString != nullptr ? getString(kGlRenderer) : nullptr;
    // A missing glGetString or a null renderer string counts as hardware, so the GPU path is
    // tried.
    software = name != nullptr && SoftwareRasteriserName(reinterpret_cast<const char*>(name));
    SDL_GL_DeleteContext(context);
  }
  SDL_DestroyWindow(probe);
  return software;
#endif
}

RendererChoice ChosenRenderer() {
  // A renderer named in the config wins over the environment; an unset or unrecognised
  // POLARIM_RENDERER leaves the choice automatic.
  if (config.renderer != RendererChoice::Automatic) return config.renderer;
  const char* asked = std::getenv("POLARIM_RENDERER");
  if (asked != nullptr && std::strcmp(asked, "software") == 0) return RendererChoice::Software;
  if (asked != nullptr && std::strcmp(asked, "accelerated") == 0) return RendererChoice::Accelerated;
  return RendererChoice::Automatic;
}

// Decided before the first renderer is made: SDL makes the window's framebuffer once, and only with
// framebuffer acceleration off does a software-drawn frame go straight into the window (under X11
// through shared memory) instead of being uploaded every frame to an OpenGL texture.
[[maybe_unused]] bool WantSoftwareWindow() {  // not in the browser, which takes the page's renderer
  const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  // A non-empty SDL render driver hint decides on its own: "software" gives true, any other name
  // gives false, and no probe window is opened.
  if (named != nullptr && *named != '\0') return std::strcmp(named, "software") == 0;
  const RendererChoice choice = ChosenRenderer();
  return choice == RendererChoice::Software ||
         (choice == RendererChoice::Automatic && OpenGLDrawsInSoftware());
}

// The software renderer drawing into a frame surface of the media layer's own. No alpha channel: the
// frame is always opaque, whatever a draw without blending copied into it, so captures and screenshots
// have no holes.
bool OpenSoftwareFrame() {
  // RGB888 at the logical size; the software renderer draws straight into this surface.
  video.frame = SDL_CreateRGBSurfaceWithFormat(0, video.width, video.height, 32, SDL_PIXELFORMAT_RGB888);
  if (video.frame == nullptr) return false;
  video.renderer = SDL_CreateSoftwareRenderer(video.frame);
  if (video.renderer == nullptr) return false;
  // The same size and format as the frame, with blending off so copying it overwrites rather than
  // blends.
  video.frameCopy = SDL_CreateTexture(video.renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                      video.width, video.height);
  // An early false leaves whatever was already made; MediaInit's CloseVideo frees it.
  if (video.frameCopy == nullptr) return false;
  SDL_SetTextureBlendMode(video.frameCopy, SDL_BLENDMODE_NONE);
  return true;
}

bool OpenVideo() {
  if (!video.headless) {
#ifdef __EMSCRIPTEN__
    Uint32 flags = 0;  // the page scales the canvas; SDL would size it to the whole browser window
#else
    Uint32 flags = SDL_WINDOW_RESIZABLE;
#endif
    if (!windowed) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    video.window = SDL_CreateWindow(windowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, video.width,
                                    video.height, flags);
    if (video.window == nullptr) return false;
    if (windowIcon != nullptr) SDL_SetWindowIcon(video.window, windowIcon);
  }
  // Headless always draws in software, and there is no window to show in.
  bool software = video.headless;
#ifndef __EMSCRIPTEN__
  if (!software) {
    software = WantSoftwareWindow();
    if (!software) {
      video.renderer = SDL_CreateRenderer(video.window, -1, SDL_RENDERER_TARGETTEXTURE);
      // No GPU renderer after all (SDL offers its software one where there is no OpenGL at all).
      SDL_RendererInfo info;
      // A renderer that reports SDL_RENDERER_SOFTWARE is dropped so the frame surface path is used
      // instead.
      if (video.renderer != nullptr && SDL_GetRendererInfo(video.renderer, &info) == 0 &&
          (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
        SDL_DestroyRenderer(video.renderer);
        video.renderer = nullptr;
      }
      software = video.renderer == nullptr;
    }
    // Set at default priority, so the same hint given through the environment still takes
    // precedence.
    if (software) SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  }
#else
  if (!software) {
    video.renderer = SDL_CreateRenderer(video.window, -1, SDL_RENDERER_TARGETTEXTURE);
    if (video.renderer == nullptr)
      video.renderer = SDL_CreateRenderer(video.window, -1, SDL_RENDERER_SOFTWARE);
  }
#endif
  if (software) {
    if (!OpenSoftwareFrame()) return false;
    // With the software path drawTarget and backBuffer are both null, so the drawTarget ==
    // backBuffer checks in ClearScreen hold, and SetDrawTarget(kBackBuffer) selects the renderer's
    // own surface.
    video.drawTarget = nullptr;
    StartSpriteCache();
    return true;
  }
  if (video.renderer == nullptr) return false;
  SDL_RenderSetLogicalSize(video.renderer, video.width, video.height);  // letterboxed scaling
  video.backBuffer = SDL_CreateTexture(video.renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                                       video.width, video.height);
  if (video.backBuffer == nullptr) return false;
  // No blending, so presenting copies the frame as is; linear scaling smooths the stretch into the
  // letterbox.
  SDL_SetTextureBlendMode(video.backBuffer, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(video.backBuffer, SDL_ScaleModeLinear);
  video.drawTarget = video.backBuffer;
  // From here every draw lands in the back buffer until SetDrawTarget selects a screen image.
  SDL_SetRenderTarget(video.renderer, video.backBuffer);
  StartSpriteCache();
  return true;
}

void CloseVideo() {
  // The sprite cache goes first, then textures before their renderer, the renderer before its
  // window, and the frame surface last because the software renderer draws into it.
  ShutdownSpriteCache();
  if (video.backBuffer != nullptr) SDL_DestroyTexture(video.backBuffer);
  if (video.frameCopy != nullptr) SDL_DestroyTexture(video.frameCopy);
  if (video.renderer != nullptr) SDL_DestroyRenderer(video.renderer);
  if (video.window != nullptr) SDL_DestroyWindow(video.window);
  if (video.frame != nullptr) SDL_FreeSurface(video.frame);
  const int w = video.width, h = video.height;
  // This also clears initialised, while the size chosen by SetScreenMode survives for a later
  // MediaInit.
  video = VideoState{};
  video.width = w;
  video.height = h;
}

bool WindowIsFullScreen() {
  return video.window != nullptr && (SDL_GetWindowFlags(video.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void ToggleFullScreen() {
  if (video.window == nullptr) return;
  SDL_SetWindowFullscreen(video.window, WindowIsFullScreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  fullScreenSwitched = true;
}

// The software-drawn frame copied into the window, scaled smoothly into a letterbox when the window is
// not its size.
void ShowFrameInWindow() {
  // Makes batched draws reach the frame surface before it is copied.
  SDL_RenderFlush(video.renderer);
  SDL_Surface* shown = SDL_GetWindowSurface(video.window);
  if (shown == nullptr) return;
  if (shown->w == video.width && shown->h == video.height) {
    SDL_BlitSurface(video.frame, nullptr, shown, nullptr);
  } else {
    // Example: an 800x600 frame in a 1920x1080 window gives scale min(2.4, 1.8) = 1.8, a 1440x1080
    // picture at x 240, y 0.
    const float scale =
        SDL_min(static_cast<float>(shown->w) / video.width, static_cast<float>(shown->h) / video.height);
    const int w = SDL_max(1, static_cast<int>(video.width * scale));
    const int h = SDL_max(1, static_cast<int>(video.height * scale));
    SDL_Rect dest{(shown->w - w) / 2, (shown->h - h) / 2, w, h};
    // The whole window is painted black first; the picture then covers the middle and leaves the
    // bars.
    SDL_FillRect(shown, nullptr, SDL_MapRGB(shown->format, 0, 0, 0));
    // SDL_SoftStretchLinear needs matching formats; if the formats differ, or the stretch fails,
    // SDL_BlitScaled is used.
    if (shown->format->format != video.frame->format->format ||
        SDL_SoftStretchLinear(video.frame, nullptr, shown, &dest) != 0)
      SDL_BlitScaled(video.frame, nullptr, shown, &dest);
  }
  SDL_UpdateWindowSurface(video.window);
}

// Reads the back buffer into `surface` (ARGB8888); restores the caller's draw target.
bool ReadBackBuffer(const SDL_Rect& rect, void* pixels, int pitch) {
  if (!video.initialised) return false;
  // The pending clear is painted first, so the read sees the cleared colour instead of the
  // previous frame. With the software renderer backBuffer is null, which selects the frame itself.
  SettleClear();
  SDL_SetRenderTarget(video.renderer, video.backBuffer);
  const bool ok = SDL_RenderReadPixels(video.renderer, &rect, SDL_PIXELFORMAT_ARGB8888, pixels, pitch) == 0;
  SDL_SetRenderTarget(video.renderer, video.drawTarget);
  return ok;
}

}  // namespace

const MediaConfig& Config() { return config; }

// Empties the wait before painting, so a second call does nothing. It leaves the renderer's draw
// blend mode set to none and its draw colour set to the clear colour, and it paints into the
// current render target.
void SettleClear() {
  SDL_Rect& wait = video.pendingClear;
  if (wait.w <= 0 || wait.h <= 0) return;
  const SDL_Rect area = wait;
  wait = SDL_Rect{0, 0, 0, 0};
  const SDL_Color c = video.pendingColour;
  SDL_SetRenderDrawBlendMode(video.renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(video.renderer, c.r, c.g, c.b, 255);
  SDL_RenderFillRect(video.renderer, &area);
}

void SettleClearUnder(const SDL_Rect& d) {
  SDL_Rect& p = video.pendingClear;
  if (p.w <= 0 || p.h <= 0) return;
  const int pr = p.x + p.w, pb = p.y + p.h, dr = d.x + d.w, db = d.y + d.h;
  // Rectangles touch only when they overlap; sharing an edge, such as d ending at x = p.x, counts
  // as clear of the wait.
  if (dr <= p.x || d.x >= pr || db <= p.y || d.y >= pb) return;  // clear of the wait: it stays as it is
  // Example with a wait of {0,0,800,600}: d = {0,0,800,100} covers the full width from the top,
  // leaving {0,100,800,500}; d = {0,0,300,600} covers the full height from the left, leaving
  // {300,0,500,600}; d = {100,100,50,50} leaves a hole, so the whole clear is painted now.
  const bool fullHeight = d.y <= p.y && db >= pb;
  const bool fullWidth = d.x <= p.x && dr >= pr;
  if (fullHeight && fullWidth) {
    p = SDL_Rect{0, 0, 0, 0};
  } else if (fullHeight && d.x <= p.x) {
    p = SDL_Rect{dr, p.y, pr - dr, p.h};
  } else if (fullHeight && dr >= pr) {
    p.w = d.x - p.x;
  } else if (fullWidth && d.y <= p.y) {
    p = SDL_Rect{p.x, db, p.w, pb - db};
  } else if (fullWidth && db >= pb) {
    p.h = d.y - p.y;
  } else {
    SettleClear();  // what would be left is not a rectangle
  }
}

}  // namespace media_detail

using namespace media_detail;

// A null string field keeps null; a non-null one is copied and may be cut to 1023 characters.
void ConfigureMedia(const MediaConfig& newConfig) {
  config = newConfig;
  if (newConfig.dataDir != nullptr) {
    std::snprintf(dataDirCopy, sizeof dataDirCopy, "%s", newConfig.dataDir);
    config.dataDir = dataDirCopy;
  }
  if (newConfig.saveDir != nullptr) {
    std::snprintf(saveDirCopy, sizeof saveDirCopy, "%s", newConfig.saveDir);
    config.saveDir = saveDirCopy;
  }
  if (newConfig.mixCapturePath != nullptr) {
    std::snprintf(capturePathCopy, sizeof capturePathCopy, "%s", newConfig.mixCapturePath);
    config.mixCapturePath = capturePathCopy;
  }
}

int ChangeWindowMode(int windowedFlag) {
  // Only recorded here; it takes effect when OpenVideo creates the window.
  windowed = windowedFlag != 0;
  return 0;
}

int SetWindowTitle(const char* utf8) {
  // A null title becomes empty. A live window is retitled now; otherwise the title is used when
  // the window is created.
  std::snprintf(windowTitle, sizeof windowTitle, "%s", utf8 != nullptr ? utf8 : "");
  if (video.window != nullptr) SDL_SetWindowTitle(video.window, windowTitle);
  return 0;
}

int SetWindowIcon(const char* gamePath) {
  std::vector<uint8_t> bytes;
  if (gamePath == nullptr || !ReadWholeFile(gamePath, bytes) || bytes.empty()) return -1;
  // Reads the bytes from memory; bytes stays alive until IMG_Load_RW returns, and the 1 passed to
  // it closes the stream.
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (stream == nullptr) return -1;
  SDL_Surface* icon = IMG_Load_RW(stream, 1);
  if (icon == nullptr) return -1;
  // The previous icon is freed only after the new one loads, so a failed load keeps it.
  if (windowIcon != nullptr) SDL_FreeSurface(windowIcon);
  windowIcon = icon;
  if (video.window != nullptr) SDL_SetWindowIcon(video.window, windowIcon);
  return 0;
}

int SetScreenMode(int w, int h, int, int) {
  // Allowed only before MediaInit, with each side in 1..8192; the last two arguments are ignored.
  if (video.initialised || w <= 0 || h <= 0 || w > 8192 || h > 8192) return -1;
  video.width = w;
  video.height = h;
  return 0;
}

int MediaInit() {
  // A second call while running changes nothing and reports success.
  if (video.initialised) return 0;
  video.headless = config.video == VideoSource::Headless;
  if (video.headless) {
    // Without these SDL may pick an offscreen OpenGL driver whose pixels differ from run to run.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  startError[0] = '\0';
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::snprintf(startError, sizeof startError, "no display could be opened (%s)", SDL_GetError());
    return -1;
  }
  // SDL started, but on a driver that shows nothing and nobody asked for, so SDL is shut down
  // again and start-up fails.
  if (!video.headless && UnaskedHeadlessDriver()) {
    std::snprintf(startError, sizeof startError,
                  "no display could be opened (only the \"%s\" video driver, which shows nothing, is there; "
                  "set SDL_VIDEODRIVER to it to run without a display)",
                  SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "?");
    SDL_Quit();
    return -1;
  }
  // Controllers are opened when there is a display or live input, and not for a headless run fed
  // by scripted input.
  if (!video.headless || config.input == InputSource::Live) SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  TTF_Init();
  if (!OpenVideo()) {
    std::snprintf(startError, sizeof startError, "the window could not be opened (%s)", SDL_GetError());
    // Frees whatever OpenVideo made before it failed, then undoes TTF and SDL start-up in reverse
    // order.
    CloseVideo();
    TTF_Quit();
    SDL_Quit();
    return -1;
  }
  // Set before the calls below, several of which check initialised or use the renderer.
  video.initialised = true;
  quitRequested = false;
  ResetDrawState();
  StartClock();
  SeedFromConfig();
  InitInput();
  InitSound();  // quietly does nothing when there is no audio device
  return 0;
}

int MediaEnd() {
  if (!video.initialised) return -1;
  // Sound stops first, so the mixing hook stops before anything it reads goes away; images go
  // before CloseVideo because their textures belong to the renderer.
  ShutdownSound();
  ShutdownInput();
  ShutdownText();
  ShutdownImages();
  ShutdownFiles();
  CloseVideo();
  if (windowIcon != nullptr) SDL_FreeSurface(windowIcon);
  windowIcon = nullptr;
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
  return 0;
}

void SetFullScreen(bool on) {
  // The preference is kept even without a window, so a later OpenVideo honours it; a live window
  // switches only when its state differs.
  windowed = !on;
  if (video.window != nullptr && WindowIsFullScreen() != on)
    SDL_SetWindowFullscreen(video.window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

// Before the window exists, this reports the preference.
bool IsFullScreen() { return video.window != nullptr ? WindowIsFullScreen() : !windowed; }

bool TakeFullScreenSwitch() {
  const bool switched = fullScreenSwitched;
  fullScreenSwitched = false;
  return switched;
}

bool TakeFocusLoss() {
  const bool lost = focusLost;
  focusLost = false;
  return lost;
}

// Fails before MediaInit; it queues the event, and the next PumpMessages sets focusLost. A
// headless run uses window ID 0.
int PushFocusLossEvent() {
  if (!video.initialised) return -1;
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  event.window.windowID = video.window != nullptr ? SDL_GetWindowID(video.window) : 0;
  return SDL_PushEvent(&event) == 1 ? 0 : -1;
}

// Reads the config rather than the video state, so it answers before MediaInit too.
bool MediaIsHeadless() { return config.video == VideoSource::Headless; }

const char* MediaError() { return startError; }

const char* RendererName() {
  SDL_RendererInfo info;
  // Empty before a renderer exists or when SDL cannot describe it.
  if (video.renderer == nullptr || SDL_GetRendererInfo(video.renderer, &info) != 0) return "";
  return info.name;
}

bool SoftwareRasteriserName(const char* glRenderer) {
  if (glRenderer == nullptr) return false;
  // A substring match, so a renderer string that merely contains "llvmpipe" counts.
  for (const char* name : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
    if (std::strstr(glRenderer, name) != nullptr) return true;
  return false;
}

int AskYesNo(const char* utf8Text, const char* utf8Caption, const char* utf8Yes, const char* utf8No) {
  // Returns -1 without a box when headless or when the dummy driver is named.
  if (config.video == VideoSource::Headless || DummyVideoRequested()) return -1;
  // Yes is the default (Enter); Escape answers No.
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, utf8Yes != nullptr ? utf8Yes : "はい"},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, utf8No != nullptr ? utf8No : "いいえ"},
  };
  SDL_MessageBoxData box{};
  box.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
  box.title = utf8Caption != nullptr ? utf8Caption : "";
  box.message = utf8Text != nullptr ? utf8Text : "";
  box.numbuttons = 2;
  box.buttons = buttons;
  int pressed = -1;
  if (SDL_ShowMessageBox(&box, &pressed) != 0) return -1;
  // 1 for Yes, 0 for No, and -1 when the box closes with neither button, for instance from the
  // window's close button.
  return pressed == 1 ? 1 : pressed == 0 ? 0 : -1;
}

void ShowMessageBox(const char* utf8Text, const char* utf8Caption) {
  const char* text = utf8Text != nullptr ? utf8Text : "";
  const char* caption = utf8Caption != nullptr ? utf8Caption : "";
  // Always printed to stderr, so headless runs keep the message; the box is also shown when there
  // is a display.
  std::fprintf(stderr, "%s: %s\n", caption, text);
  if (config.video != VideoSource::Headless && !DummyVideoRequested())
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption, text, video.window);
}

int PumpMessages() {
  SDL_Event event;
  // Drains the whole queue each call. Key-down events stop here, the only one acted on being a
  // fresh Alt+Enter; quit and window events are not forwarded either.
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        quitRequested = true;
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) focusLost = true;
        break;
      case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT) != 0 &&
            event.key.repeat == 0)
          ToggleFullScreen();
        break;
      default:
        HandleInputEvent(event);
        break;
    }
  }
  return quitRequested ? 1 : 0;
}

int SetDrawTarget(int target) {
  if (!video.initialised) return -1;
  // The pending clear belongs to the back buffer, so it is painted before the target moves away
  // from it.
  SettleClear();
  SDL_Texture* texture = nullptr;
  if (target == kBackBuffer) {
    texture = video.backBuffer;
  } else {
    ImageView view;
    // Only a live image made as a screen image (target set) can be drawn into.
    if (!FindImage(target, &view) || !view.slot->target) return -1;
    texture = view.slot->texture;
  }
  if (SDL_SetRenderTarget(video.renderer, texture) != 0) return -1;
  video.drawTarget = texture;
  return 0;
}

int SetClearColor(int r, int g, int b) {
  // Out-of-range values are clamped: 300 becomes 255 and -5 becomes 0.
  clearR = SDL_clamp(r, 0, 255);
  clearG = SDL_clamp(g, 0, 255);
  clearB = SDL_clamp(b, 0, 255);
  return 0;
}

int ClearScreen() {
  if (!video.initialised) return -1;
  // Counted even when the clear is only deferred.
  ++video.clears;
  // With draw shortcuts on and the back buffer as target, the clear is only recorded for
  // SettleClear or SettleClearUnder to finish. Otherwise the current target, such as a screen
  // image, is cleared now.
  if (drawShortcuts && video.drawTarget == video.backBuffer) {
    video.pendingClear = SDL_Rect{0, 0, video.width, video.height};
    video.pendingColour =
        SDL_Color{static_cast<Uint8>(clearR), static_cast<Uint8>(clearG), static_cast<Uint8>(clearB), 255};
    return 0;
  }
  SDL_SetRenderDrawBlendMode(video.renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(video.renderer, static_cast<Uint8>(clearR), static_cast<Uint8>(clearG),
                         static_cast<Uint8>(clearB), 255);
  return SDL_RenderClear(video.renderer) == 0 ? 0 : -1;
}

int PresentFrame() {
  if (!video.initialised) return -1;
  // The pending clear is painted before the overlay and the display, so a frame with nothing drawn
  // still shows the clear colour.
  SettleClear();
  // The debug overlay is always drawn onto the back buffer, whatever target the caller has
  // selected.
  SDL_SetRenderTarget(video.renderer, video.backBuffer);
  DrawDebugOverlay();
  // A headless run shows nothing here; it only gets the overlay and the target restored.
  if (video.window != nullptr && video.frame != nullptr) {
    ShowFrameInWindow();
  } else if (video.window != nullptr) {
    // The window shows the back buffer scaled into the letterbox.
    SDL_SetRenderTarget(video.renderer, nullptr);
    int outputW = 0, outputH = 0;
    SDL_GetRendererOutputSize(video.renderer, &outputW, &outputH);
    // The bars are cleared only when the output differs from the logical size; at equal size the
    // copy covers the whole output.
    if (outputW != video.width || outputH != video.height) {  // bars around the picture
      SDL_SetRenderDrawColor(video.renderer, 0, 0, 0, 255);
      SDL_RenderClear(video.renderer);
    }
    SDL_RenderCopy(video.renderer, video.backBuffer, nullptr, nullptr);
    SDL_RenderPresent(video.renderer);
  }
  // Puts back the caller's target, so a screen image selected before presenting stays selected.
  SDL_SetRenderTarget(video.renderer, video.drawTarget);
  return 0;
}

uint32_t WindowPixel(int x, int y) {
  SDL_Surface* shown = video.window != nullptr ? SDL_GetWindowSurface(video.window) : nullptr;
  // 0 without a window surface or for a point outside it; the value read is converted to ARGB8888.
  if (shown == nullptr || x < 0 || y < 0 || x >= shown->w || y >= shown->h) return 0;
  Uint32 argb = 0;
  const auto* pixel =
      static_cast<const Uint8*>(shown->pixels) + y * shown->pitch + x * shown->format->BytesPerPixel;
  SDL_ConvertPixels(1, 1, shown->format->format, pixel, shown->pitch, SDL_PIXELFORMAT_ARGB8888, &argb, 4);
  return argb;
}

int ReadBackBufferPixels(int x, int y, int w, int h, uint32_t* argb) {
  // The rectangle must lie wholly inside the back buffer; rows are packed tightly at w * 4 bytes.
  if (argb == nullptr || w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > video.width || y + h > video.height)
    return -1;
  const SDL_Rect rect{x, y, w, h};
  return ReadBackBuffer(rect, argb, w * 4) ? 0 : -1;
}

int SaveBackBufferPng(const char* path) {
  if (!video.initialised || path == nullptr) return -1;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, video.width, video.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) return -1;
  const SDL_Rect rect{0, 0, video.width, video.height};
  int result = -1;
  // The surface is freed whether or not the read and the save succeed.
  if (ReadBackBuffer(rect, surface->pixels, surface->pitch))
    result = IMG_SavePNG(surface, path) == 0 ? 0 : -1;
  SDL_FreeSurface(surface);
  return result;
}
