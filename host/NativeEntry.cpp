// The library's side of the desktop host: its load entry point and the native methods of AppActivity.

#include <dlfcn.h>
#include <org_quorvant_cpp_AppActivity.h>
#include <pwd.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <cstdlib>

#include "engine/Java.h"
#include "engine/sdl/Desktop.h"
#include "shell/GameApplication.h"

namespace {

using Attributes = std::array<jint, 6>;  // In the order of the members of engine::ContextAttributes.

// Made by start, stepped by frame and destroyed by stop. A frame call dereferences it without a
// check, so the host must make such calls between start and stop.
std::unique_ptr<engine::sdl::Desktop> desktop;

bool hostIsVerbose() {
  const auto method =
      engine::java::findStaticMethod("java/lang/Boolean", "getBoolean", "(Ljava/lang/String;)Z");
  if (!method) return false;
  JNIEnv* env = method->env;
  const engine::java::LocalRef<jstring> property(env->NewStringUTF("picturematch.verbose"), {env});
  const jboolean verbose = env->CallStaticBooleanMethod(method->owner.get(), method->id, property.get());
  // The result means nothing if the call threw, so the exception is checked first.
  return env->ExceptionCheck() == JNI_FALSE && verbose == JNI_TRUE;
}

// The assets lie beside this library.
std::filesystem::path assetFolder() {
  Dl_info library{};
  // Finds the file loaded at the address of a static object in this library: /opt/game/libgame.so
  // gives /opt/game/assets.
  dladdr(&desktop, &library);
  return std::filesystem::path(library.dli_fname).replace_filename("assets");
}

// By the XDG rules, a variable counts only if it holds an absolute path.
std::filesystem::path dataHome() {
  const auto isAbsolute = [](const char* path) { return path != nullptr && *path == '/'; };
  if (const char* data = std::getenv("XDG_DATA_HOME"); isAbsolute(data)) return data;
  const char* home = std::getenv("HOME");
  // An unset, empty or relative HOME falls back on the password database, and then on the root
  // folder.
  if (!isAbsolute(home)) {
    const passwd* user = getpwuid(getuid());
    home = user != nullptr ? user->pw_dir : "/";
  }
  return std::filesystem::path(home) / ".local/share";
}

}  // namespace

jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
  // The lookup in hostIsVerbose goes through this machine, so it must be set first.
  engine::java::setMachine(vm);
  engine::log::setVerbose(hostIsVerbose());
  nativeStartHook();
  return JNI_VERSION_1_6;
}

jintArray Java_org_quorvant_cpp_AppActivity_contextAttributes(JNIEnv* env, jclass /*activity*/) {
  // The cast compiles only if both types have the same size, which ties the array's length to the
  // struct.
  const auto bits = std::bit_cast<Attributes>(engine::Application::instance().contextAttributes());
  jintArray array = env->NewIntArray(bits.size());
  // A failed allocation gives null with an OutOfMemoryError pending, which Java throws once this
  // returns.
  if (array != nullptr) env->SetIntArrayRegion(array, 0, bits.size(), bits.data());
  return array;
}

void Java_org_quorvant_cpp_AppActivity_start(JNIEnv* env, jclass /*activity*/, jintArray contextAttributes,
                                             jint width, jint height) {
  Attributes bits{};
  env->GetIntArrayRegion(contextAttributes, 0, bits.size(), bits.data());
  engine::sdl::WindowOptions options{std::nullopt, std::bit_cast<engine::ContextAttributes>(bits)};
  // Without a positive width the size stays empty and the height is ignored.
  if (width > 0) options.size = {static_cast<float>(width), static_cast<float>(height)};

  // Standard error comes back when this method returns, so the libraries are hushed just while the
  // desktop is built.
  const engine::log::QuietLibraries quiet;
  desktop = std::make_unique<engine::sdl::Desktop>(engine::Application::instance(), assetFolder(),
                                                   dataHome() / "picture-match/settings", options);
}

jboolean Java_org_quorvant_cpp_AppActivity_frame(JNIEnv* /*env*/, jclass /*activity*/) {
  return desktop->frame() ? JNI_TRUE : JNI_FALSE;
}

void Java_org_quorvant_cpp_AppActivity_stop(JNIEnv* /*env*/, jclass /*activity*/) {
  desktop.reset();
}
