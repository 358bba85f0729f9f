/*
 * Fills in the entries of the Java function tables that the game's static calls go through, and
 * registers itself as the machine.
 */
#include "support/FakeHost.h"

#include "engine/Java.h"

// The class is the environment itself, and a method's id is its name.
FakeHost::FakeHost() : JavaVM{&machineTable}, JNIEnv{&envTable} {
  // The two bases lie at different addresses, so the pointer must go by way of FakeHost.
  machineTable.GetEnv = [](JavaVM* machine, void** env, jint) -> jint {
    *env = static_cast<JNIEnv*>(static_cast<FakeHost*>(machine));
    return JNI_OK;
  };
  envTable.FindClass = [](JNIEnv* env, const char*) { return reinterpret_cast<jclass>(env); };
  envTable.GetStaticMethodID = [](JNIEnv*, jclass, const char* name, const char*) {
    return reinterpret_cast<jmethodID>(const_cast<char*>(name));
  };
  envTable.CallStaticVoidMethodV = [](JNIEnv* env, jclass, jmethodID method, va_list) {
    static_cast<FakeHost*>(env)->calls.emplace_back(reinterpret_cast<const char*>(method));
  };
  envTable.ExceptionClear = [](JNIEnv*) {};
  envTable.DeleteLocalRef = [](JNIEnv*, jobject) {};
  engine::java::setMachine(this);
}

FakeHost::~FakeHost() {
  // Keeps the engine from using a machine that is gone.
  engine::java::setMachine(nullptr);
}
