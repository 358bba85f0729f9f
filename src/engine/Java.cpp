/*
 * Keeps the virtual machine it is given and finds static Java methods through it, for the calling
 * thread.
 */
#include "engine/Java.h"

#include "engine/Log.h"

namespace engine::java {
namespace {

JavaVM* hostMachine = nullptr;

}  // namespace

void setMachine(JavaVM* machine) {
  hostMachine = machine;
}

std::optional<StaticMethod> findStaticMethod(const char* classPath, const char* name, const char* signature) {
  JNIEnv* env = nullptr;
  // GetEnv succeeds only on a thread that is attached to the machine.
  if (hostMachine != nullptr &&
      hostMachine->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK) {
    LocalRef<jclass> owner(env->FindClass(classPath), {env});
    jmethodID id = owner ? env->GetStaticMethodID(owner.get(), name, signature) : nullptr;
    if (id != nullptr) return StaticMethod{env, std::move(owner), id};
    // A failed class or method lookup leaves an exception pending, which would upset the next JNI
    // call.
    env->ExceptionClear();
  }
  log::warn("no Java method %s.%s%s", classPath, name, signature);
  return std::nullopt;
}

}  // namespace engine::java
