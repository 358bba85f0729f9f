/*
 * Opens the window with its renderer and turns SDL's events into touches and keys in the
 * coordinates of the simulated screen. The constructor settles the screen's size, which later
 * resizing leaves alone; only the letterbox changes. Mouse and fingers share one path through
 * translate and addTouch, and the set of fingers that are down decides which touches get through.
 * Hiding the window cancels whatever is still in that set.
 */
#include "engine/sdl/Window.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "engine/Log.h"

namespace engine::sdl {
namespace {

using enum Touch::Phase;

constexpr std::int64_t kMouse = std::numeric_limits<std::int64_t>::min();  // No real finger has this number.

void startVideo() {
  // Otherwise a click would arrive twice, as the mouse and as a made-up finger.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The click that brings the window to the front counts as a tap, too.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // Software drawing is for where GL has failed.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    log::fatal("no display to show the game on: %s", SDL_GetError());

  // Finding no display, SDL settles for a driver that shows nothing.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  // Someone who names a driver may pick one that shows nothing. An empty value counts as no
  // choice.
  const bool chosenByUser = wanted != nullptr && *wanted != '\0';
  if (!chosenByUser && (driver == "offscreen" || driver == "dummy" || driver == "evdev")) {
    log::fatal("no display to show the game on");
  }
}

SDL_Rect usableArea() {
  // These bounds remain in force if SDL cannot tell the real ones.
  SDL_Rect area{0, 0, kLargestDefaultSize.x, kLargestDefaultSize.y};
  SDL_GetDisplayUsableBounds(0, &area);
  return area;
}

Size defaultSize(const SDL_Rect& room) {
  // Whole units keep the shape at exactly 3:4. A room of 1366x728 gives min(256, 455, 182) = 182,
  // hence 546x728, while 1920x1040 is capped by 256 at 768x1024.
  const auto unit = static_cast<float>(std::min({kLargestDefaultSize.y / 4, room.w / 3, room.h / 4}));
  return {3 * unit, 4 * unit};
}

void request(const ContextAttributes& attributes) {
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
}

Vec2 point(int x, int y) {
  return {static_cast<float>(x), static_cast<float>(y)};
}

Vec2 measure(auto getSize, auto* handle) {
  SDL_Point size{};
  getSize(handle, &size.x, &size.y);
  return point(size.x, size.y);
}

// The largest rectangle of the given shape that fits in the middle of an area.
SDL_Rect letterbox(Size shape, Vec2 room) {
  // The tighter direction decides. A 768x1024 shape in a room of 1920x1080 gets min(2.5, 1.055),
  // so it becomes 810x1080 with 555 free on the left.
  const float zoom = std::min(room.x / shape.width, room.y / shape.height);
  const int width = std::max(1, static_cast<int>(std::lround(shape.width * zoom)));
  // At least 1 even in an empty room, because addTouch divides by this height.
  const int height = std::max(1, static_cast<int>(std::lround(shape.height * zoom)));
  return {(static_cast<int>(room.x) - width) / 2, (static_cast<int>(room.y) - height) / 2, width, height};
}

}  // namespace

Window::Window(const std::string& title, const WindowOptions& options) {
  startVideo();
  screen = options.size.value_or(defaultSize(usableArea()));
  // SDL reads these attributes when it creates an OpenGL window, so they must be set before that.
  request(options.attributes);
  // The second attempt, without OpenGL, runs only if the first yields no window or no renderer.
  if (!create(title, SDL_WINDOW_OPENGL, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) &&
      !create(title, 0, SDL_RENDERER_SOFTWARE)) {
    log::fatal("cannot open a window: %s", SDL_GetError());
  }
  SDL_ShowWindow(window.get());
  if (!options.size) makeRoomForFrame();
}

bool Window::create(const std::string& title, Uint32 windowFlags, Uint32 rendererFlags) {
  // Created hidden, so that a failed first attempt never flashes up. A second attempt replaces the
  // window of the first.
  window.reset(
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       static_cast<int>(screen.width), static_cast<int>(screen.height),
                       windowFlags | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  // The painter draws its backdrop into a texture, hence the target flag.
  if (window) canvas.reset(SDL_CreateRenderer(window.get(), -1, rendererFlags | SDL_RENDERER_TARGETTEXTURE));
  return canvas != nullptr;
}

void Window::makeRoomForFrame() {
  SDL_PumpEvents();  // The frame's size comes as an event, once the window is shown.
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
  SDL_GetWindowBordersSize(window.get(), &top, &left, &bottom, &right);
  const SDL_Rect area = usableArea();
  // What the frame leaves of the usable area. With 1366x768 and a title bar of 28, the room is 740
  // high and the screen becomes 555x740.
  const SDL_Rect room{area.x + left, area.y + top, area.w - left - right, area.h - top - bottom};

  screen = defaultSize(room);
  const auto width = static_cast<int>(screen.width);
  const auto height = static_cast<int>(screen.height);
  SDL_SetWindowSize(window.get(), width, height);
  SDL_SetWindowPosition(window.get(), room.x + (room.w - width) / 2, room.y + (room.h - height) / 2);
}

SDL_Rect Window::viewport() const {
  // Measured in the renderer's pixels, which can outnumber the window's own units on a dense
  // display. Touches use the latter.
  return letterbox(screen, measure(SDL_GetRendererOutputSize, renderer()));
}

bool Window::isHidden() const {
  return (SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
}

bool Window::poll(std::vector<Input>& input) {
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    // Events queued behind the request to quit stay unread.
    if (event.type == SDL_QUIT) return false;
    if (!isHidden()) translate(event, input);  // Hiding makes SDL release whatever is held down.
  }
  if (isHidden()) {
    while (!fingersDown.empty()) addTouch(kCancelled, *fingersDown.begin(), {}, input);
  }
  return true;
}

void Window::translate(const SDL_Event& event, std::vector<Input>& input) {
  const auto addButton = [&](Touch::Phase phase) {
    // SDL reports a finger a second time, as a mouse.
    if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) return;
    addTouch(phase, kMouse, point(event.button.x, event.button.y), input);
  };
  const auto addFinger = [&](Touch::Phase phase) {
    // A finger on a touch pad is not on the picture.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
    const Vec2 corner = measure(SDL_GetWindowSize, window.get());
    // SDL gives finger positions as fractions of the window: 0.5 across a window 800 wide is 400.
    addTouch(phase, event.tfinger.fingerId, {event.tfinger.x * corner.x, event.tfinger.y * corner.y}, input);
  };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: addButton(kBegan); break;
    // Needs no check of the button, since addTouch drops moves while the mouse is not down.
    case SDL_MOUSEMOTION: addTouch(kMoved, kMouse, point(event.motion.x, event.motion.y), input); break;
    case SDL_MOUSEBUTTONUP: addButton(kEnded); break;
    case SDL_FINGERDOWN: addFinger(kBegan); break;
    case SDL_FINGERMOTION: addFinger(kMoved); break;
    case SDL_FINGERUP: addFinger(kEnded); break;
    // Keys count on release, so holding one down does not repeat it.
    case SDL_KEYUP: {
      const SDL_Keycode key = event.key.keysym.sym;
      input.emplace_back(key == SDLK_ESCAPE || key == SDLK_AC_BACK ? Key::kBack : Key::kOther);
      break;
    }
    default: break;
  }
}

void Window::addTouch(Touch::Phase phase, std::int64_t finger, Vec2 windowPoint, std::vector<Input>& input) {
  if (phase == kBegan) fingersDown.insert(finger);
  // Drops hovering, and the release of a finger that was cancelled when the window was hidden.
  if (!fingersDown.contains(finger)) return;
  if (phase == kEnded || phase == kCancelled) fingersDown.erase(finger);

  const SDL_Rect picture = letterbox(screen, measure(SDL_GetWindowSize, window.get()));
  // Screen units per window unit. With a 768x1024 screen in a 384x512 window it is 2, so a click
  // at (100, 50) becomes (200, 100), still counted from the top.
  const float zoom = screen.height / static_cast<float>(picture.h);
  input.emplace_back(Touch{phase, finger, (windowPoint - point(picture.x, picture.y)) * zoom});
}

}  // namespace engine::sdl
