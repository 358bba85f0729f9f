#pragma once

namespace engine {

// The bits per pixel that a GL context must have.
struct ContextAttributes {
  int red;
  int green;
  int blue;
  int alpha;
  int depth;
  int stencil;
};

// What the host calls in the game over the life of the process. There is one; making it registers it.
class Application {
 public:
  static Application& instance() { return *registered; }

  virtual ~Application() { registered = nullptr; }
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Asked for before the stage exists.
  virtual ContextAttributes contextAttributes() const = 0;

  virtual bool startUp() = 0;
  virtual void toBackground() = 0;
  virtual void toForeground() = 0;

 protected:
  Application() { registered = this; }

 private:
  static inline Application* registered = nullptr;
};

}  // namespace engine
