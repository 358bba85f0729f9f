#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/sdl/Handles.h"

namespace engine::sdl {

inline constexpr SDL_Point kLargestDefaultSize{768, 1024};

struct WindowOptions {
  std::optional<Size> size;  // In its absence, as much of the largest default as fits, frame and all.
  ContextAttributes attributes;
};

// Stands in for the device's screen, whose size is the one that the window opens with. Resized later, it
// shows that screen letterboxed. Without a display the program ends.
class Window {
 public:
  Window(const std::string& title, const WindowOptions& options);

  Size screenSize() const { return screen; }
  SDL_Renderer* renderer() const { return canvas.get(); }
  SDL_Rect viewport() const;  // Where the screen lies in the renderer's output.
  bool isHidden() const;

  // Appends what has happened since the last call. False once the user has asked to end the program.
  bool poll(std::vector<Input>& input);

 private:
  bool create(const std::string& title, Uint32 windowFlags, Uint32 rendererFlags);
  void makeRoomForFrame();
  void translate(const SDL_Event& event, std::vector<Input>& input);
  void addTouch(Touch::Phase phase, std::int64_t finger, Vec2 windowPoint, std::vector<Input>& input);

  ShutDown<SDL_QuitSubSystem, SDL_INIT_VIDEO> video;
  Size screen;
  Handle<SDL_Window, SDL_DestroyWindow> window;
  Handle<SDL_Renderer, SDL_DestroyRenderer> canvas;
  std::set<std::int64_t> fingersDown;
};

}  // namespace engine::sdl
